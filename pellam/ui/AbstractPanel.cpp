/*
 * Connects a panel to UIMgr for stacking, visibility, opening and closing. A change of hide mask
 * or visibility marks the manager's order dirty, and a sort comes back through
 * SetSiblingIndexAndSortingOrder, which numbers the canvases. Opening and closing go out on the
 * view bus, so attached pages hear them too. A panel attached inside another page leaves the
 * requests to the manager to the root.
 */
#include "pellam/ui/AbstractPanel.h"

#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "pellam/ui/SortingOrderObserver.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {

void AbstractPanel::Describe(Engine::Fields<AbstractPanel>& fields) {
    fields.Inherit<AbstractPage>();
    fields.Optional("m_HideMask", &AbstractPanel::m_HideMask);
}

void AbstractPanel::SetHideMask(PanelHideMask mask) {
    // The exchange yields the old mask, so setting the same value again doesn't cause a sort.
    if (std::exchange(m_HideMask, mask) != mask && IsRoot()) UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::SetCustomVisibleFlag(bool visible) {
    if (std::exchange(m_CustomVisibleFlag, visible) == visible || !IsRoot()) return;
    UIMgr::S()->SetPanelVisible(Handle(this), visible);
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::OnStart() {
    // The first numbering came before the pages were awake to hear of it.
    if (!IsRoot()) return;
    // Without this flag, SetSiblingIndexAndSortingOrder would return early when the sort arrives
    // at the same number, and the pages would get no OnSortingLayerUpdate.
    SetSortingOrderDirty();
    UIMgr::S()->SetPanelSortingOrderDirty();
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
    if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
    m_SortingOrder = sortingOrder;
    Object().SetSiblingIndex(siblingIndex);
    UpdateCanvasSortingOrder();
}

void AbstractPanel::UpdateCanvasSortingOrder() {
    m_MaxSortingOrder = m_SortingOrder;
    // Canvases are numbered in the order found, inactive ones included so that they have their
    // place when they wake. If CANVAS_OFFSET were 10, three canvases from 100 would get 100, 110
    // and 120, leaving 130 as the maximum.
    for (const auto& canvas : Object().GetComponentsInChildren<Engine::Canvas>(Engine::Inactive::Include)) {
        canvas->SetOwnOrder(true);
        canvas->SetSortingOrder(m_MaxSortingOrder);
        m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
    }
    // Pages and observers are told after the loop, so they read final numbers.
    SendViewEvent(ViewEvent::OnSortingLayerUpdate);
    for (const auto& observer : Object().GetComponentsInChildren<SortingOrderObserver>())
        observer->OnSortingOrderUpdate();
    m_IsOrderDirty = false;
}

void AbstractPanel::OnPanelOpen(bool /*firstOpen*/, const Args& args) {
    m_LastOpenFrame = Engine::Time::FrameCount();
    // This goes out on a reopening too, but OpenPage then finds its flag set and OnOpen isn't
    // repeated.
    SendViewEvent(ViewEvent::OnPanelOpen);
    ERunner::Run([&] { OnPanelOpen(args); });
    SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnPanelClose(bool /*destroy*/) { SendViewEvent(ViewEvent::OnPanelClose); }

void AbstractPanel::OnViewEvent(ViewEvent e, const Args& /*args*/) {
    // The whole panel hears these actions, and this test makes one page answer them.
    if (!IsRoot()) return;
    switch (e) {
        case ViewEvent::Action_ShowPanel: SetCustomVisibleFlag(true); break;
        case ViewEvent::Action_HidePanel: SetCustomVisibleFlag(false); break;
        case ViewEvent::Action_ClosePanel: UIMgr::S()->ClosePanel(this); break;
        default: break;
    }
}

void AbstractPanel::BeforDestroy() {
    if (const auto manager = UIMgr::Existing(); manager && IsRoot()) manager->OnPanelForceDestroy(this);
}

}  // namespace Pellam
