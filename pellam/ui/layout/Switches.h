#pragma once

#include "engine/ui/Graphic.h"
#include "pellam/Common.h"

namespace Engine {
class Toggle;
}

namespace Pellam {

// Catches taps and draws nothing. It moves its object to the layer of hidden UI, so keep it off a canvas's object.
class RaycastArea final : public Engine::TouchArea {
protected:
    // Not when the mesh is built: that happens only in frames that are drawn, which the logic must not notice.
    void OnUpdate() override;
};

// Shows one object while a toggle is on, and another while it is off.
class ToggleExtend final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ToggleExtend>& fields);

protected:
    void OnCreate() override;

private:
    void OnValueChanged(bool on);

    Handle<Engine::Toggle> m_Toggle;
    Handle<SceneObject> m_EnableStateRoot;
    Handle<SceneObject> m_DisableStateRoot;
};

// Deactivates its object some game time after each activation, if that time is above 0.
class AutoDisableBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Fields<AutoDisableBehaviour>& fields);

    float delayTime() const { return m_DelayTime; }
    void SetDelayTime(float seconds) { m_DelayTime = seconds; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_DelayTime = -1;
    int m_TimeItemID = -1;
};

}  // namespace Pellam
