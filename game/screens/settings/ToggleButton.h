#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Toggle;
}  // namespace Engine

namespace Torvane::Game {

// Slides a knob from side to side as its toggle is switched.
class ToggleButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ToggleButton>& fields);

    Handle<Engine::Toggle> Toggle() const { return m_Toggle; }

    // Sent with the new state, as the knob sets off.
    Signal<bool> EventHandler;

private:
    void OnCreate() override;

    void OnChanged(bool isOn);

    Handle<Engine::Toggle> m_Toggle;
    Handle<SceneObject> m_Bar;  // The knob.
};

}  // namespace Torvane::Game
