#pragma once

#include <memory>

#include "engine/ui/Pointer.h"
#include "game/Common.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Torvane::Game {

// A button that also reports a long press, once for each press, and can show its progress in a fill. A long press
// may still end in a click.
class PressAndHoldButton final : public Engine::Component, public Engine::PressHandler, public Engine::ClickHandler {
public:
    static void Describe(Engine::Fields<PressAndHoldButton>& fields);

    // The first two give the button's object.
    Signal<Handle<SceneObject>> onHoldEnough;
    Signal<Handle<SceneObject>> onClick;
    Signal<> onPointerUp;
    bool interactable = true;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetHeldSeconds(float seconds);
    void ResetPress();

    float m_RequireHoldTime = 0.4f;
    float m_PressScale = 0.95f;
    Handle<Engine::Image> m_ImgTarget;  // Its own image by default.
    std::shared_ptr<Engine::Sprite> m_SprDisable;
    Handle<Engine::Image> m_ImgFill;

    bool m_IsPointDown = false;
    float m_PointDownTimer = 0;
    Vector3 m_ScaleOrigin{1};
    std::shared_ptr<Engine::Sprite> m_SprOrigin;
    bool m_LastInterState = true;
};

}  // namespace Torvane::Game
