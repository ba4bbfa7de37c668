/*
 * Detects a tap outside a set of objects and, for a panel, closes it in answer. The press is
 * tested through the listed raycasters and its result kept until the release, which is tested
 * again; when both miss, a virtual hook runs. The panel's version of that hook checks the frame,
 * the panel's state and the stack before it acts. Open and close events registered under the
 * parent panel's id switch the component on and off.
 */
#include "pellam/ui/stock/TipsPanel.h"

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/extensions/CollectionExtensions.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void TipsBehaviour::OnCreate() {
    AddGraphicRaycaster(Object().GetComponentsInChildren<Engine::Raycaster>());
    // The call above has already gathered the raycasters, so no search upwards is made.
    AddWhiteObject(GetObject(), false);
}

void TipsBehaviour::AddGraphicRaycaster(std::span<const Handle<Engine::Raycaster>> raycasters) {
    for (const auto& raycaster : raycasters) AddGraphicRaycaster(raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(Handle<Engine::Raycaster> raycaster) {
    if (raycaster) CustomExtensions::AddNoRepeat(m_GraphicRayCasterList, raycaster);
}

void TipsBehaviour::AddWhiteObject(Handle<SceneObject> object, bool findRaycaster) {
    if (!object) return;
    CustomExtensions::AddNoRepeat(m_WhiteObjectList, object);
    if (findRaycaster) AddGraphicRaycaster(object->GetComponentInParents<Engine::Raycaster>());
}

void TipsBehaviour::OnUpdate() {
    if (m_GraphicRayCasterList.empty()) return;
    if (Engine::Input::WasPointerPressed()) m_HasDown = CheckIsTouchInEmptyObject();
    // The exchange clears the flag on every release, so one press serves one release at most. The
    // press is handled first, which lets a tap that starts and ends within one frame count.
    if (Engine::Input::WasPointerReleased() && std::exchange(m_HasDown, false) && CheckIsTouchInEmptyObject())
        OnClickEmptyArea();
}

bool TipsBehaviour::CheckIsTouchInEmptyObject() {
    return std::ranges::none_of(m_GraphicRayCasterList, [this](const auto& raycaster) {
        return raycaster && IsHitWhiteObject(raycaster->Raycast(Engine::Input::GetPointerPosition()));
    });
}

bool TipsBehaviour::IsHitWhiteObject(std::span<const Handle<SceneObject>> results) {
    return std::ranges::any_of(results, [this](const auto& object) { return IsHitWhiteObject(object); });
}

bool TipsBehaviour::IsHitWhiteObject(Handle<SceneObject> object) {
    // AddWhiteObject lets no null in, but a handle may become null later, and the test below
    // dereferences each entry.
    std::erase(m_WhiteObjectList, nullptr);
    return object &&
           std::ranges::any_of(m_WhiteObjectList, [&](const auto& white) { return object->IsInside(*white); });
}

void TipsPanel::Describe(Engine::Fields<TipsPanel>& fields) {
    fields.Optional("m_Panel", &TipsPanel::m_Panel);
    fields.Optional("m_CheckOnlyTop", &TipsPanel::m_CheckOnlyTop);
    fields.Optional("m_UseAnimHide", &TipsPanel::m_UseAnimHide);
}

void TipsPanel::OnCreate() {
    TipsBehaviour::OnCreate();
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    if (m_Panel)
        UIMgr::S()->uiEventSystem()->Register(m_Panel->GetParentPanelID(), {this, &TipsPanel::OnParentPanelEvent});
    m_Events.Listen(this, &TipsPanel::OnPanelUpdate);
}

void TipsPanel::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    if (const auto manager = UIMgr::Existing(); manager && m_Panel) {
        // Must name the same id, object and method as the registration in OnCreate.
        manager->uiEventSystem()->UnRegister(m_Panel->GetParentPanelID(), {this, &TipsPanel::OnParentPanelEvent});
    }
    m_Events.Clear();
}

void TipsPanel::OnPanelUpdate(const PanelUpdateEvent& /*event*/) { m_PanelEventFrame = Engine::Time::FrameCount(); }

void TipsPanel::OnParentPanelEvent(int /*key*/, const Args& args) {
    const auto event = args.TryGet<ViewEvent>(0);
    if (event == ViewEvent::OnPanelOpen || event == ViewEvent::OnPanelClose)
        SetEnabled(event == ViewEvent::OnPanelOpen);
}

void TipsPanel::OnClickEmptyArea() {
    const long long frame = Engine::Time::FrameCount();
    // With lastOpenFrame() at 100, a release in frame 100 is ignored and one in frame 101 can
    // close the panel. A release in the frame of a PanelUpdateEvent is ignored too.
    if (m_PanelEventFrame == frame || !m_Panel || !m_Panel->hasOpen() || frame <= m_Panel->lastOpenFrame()) return;
    if (m_CheckOnlyTop && m_Panel->uiID() != UIMgr::S()->FindTopPanel()) return;

    if (m_Listener) {
        m_Listener();
    } else if (const auto animated = m_Panel.As<AbstractAnimPanel>(); animated && m_UseAnimHide) {
        // Reached only without a listener; a panel of another type is closed plainly even when
        // m_UseAnimHide is set.
        animated->HideSelfWithAnim();
    } else {
        UIMgr::S()->ClosePanel(m_Panel);
    }
}

}  // namespace Pellam
