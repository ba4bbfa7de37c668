/*
 * Small components that switch their objects by themselves. RaycastArea checks its layer on each
 * update, ToggleExtend follows a toggle's event, and AutoDisableBehaviour runs a timer between its
 * activation and deactivation.
 */
#include "pellam/ui/layout/Switches.h"

#include "engine/ui/controls/Toggle.h"
#include "pellam/kernel/Defines.h"
#include "pellam/kernel/Timer.h"

namespace Pellam {

void RaycastArea::OnUpdate() {
    if (Object().GetLayer() != LayerDefine::LAYER_HIDE_UI) Object().SetLayer(LayerDefine::LAYER_HIDE_UI);
}

void ToggleExtend::Describe(Engine::Fields<ToggleExtend>& fields) {
    fields.Optional("m_Toggle", &ToggleExtend::m_Toggle);
    fields.Optional("m_EnableStateRoot", &ToggleExtend::m_EnableStateRoot);
    fields.Optional("m_DisableStateRoot", &ToggleExtend::m_DisableStateRoot);
}

void ToggleExtend::OnCreate() {
    if (!m_Toggle) m_Toggle = GetComponent<Engine::Toggle>();
    if (!m_Toggle) return;
    m_Toggle->changed.Add({this, &ToggleExtend::OnValueChanged});
    // The listener hears later changes; this applies the state that the toggle already has.
    OnValueChanged(m_Toggle->IsOn());
}

void ToggleExtend::OnValueChanged(bool on) {
    if (m_EnableStateRoot) m_EnableStateRoot->SetActive(on);
    if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!on);
}

void AutoDisableBehaviour::Describe(Engine::Fields<AutoDisableBehaviour>& fields) {
    fields.Optional("m_DelayTime", &AutoDisableBehaviour::m_DelayTime);
}

void AutoDisableBehaviour::OnEnable() {
    // OnDisable cancels the timer, so an object hidden early and shown again gets the full delay,
    // not the rest of the old one. A changed delay counts from the next activation.
    if (m_DelayTime > 0)
        m_TimeItemID = Timer::S()->Post2Scale({this, [this](int) { Object().SetActive(false); }}, m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() { Timer::CancelAndClear(m_TimeItemID); }

}  // namespace Pellam
