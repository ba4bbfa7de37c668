/*
 * Turns bus events into reports of whether a guide condition holds. SetParam comes first, since
 * Start subscribes to the events known by then; each event passes through OnHeard, and the
 * listener gets a fresh isReady. Stop drops both listener and subscriptions.
 */
#include "reserve/pellam/guide/GuideTriggers.h"

#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/guide/GuideNames.h"

namespace Pellam {

void BusTrigger::Start(Listener l) {
    // Stored before subscribing, so that the report at the end and any event have a listener to
    // call.
    m_Listener = std::move(l);
    for (const EnumKey event : m_Events) m_Subscriptions.ListenRaw(event, {this, &BusTrigger::OnBusEvent});
    if (m_AtStart == AtStart::Report) m_Listener(isReady(), *this);
}

void BusTrigger::Stop() {
    m_Listener = nullptr;
    m_Subscriptions.Clear();
}

void BusTrigger::OnBusEvent(int /*key*/, const Args& args) {
    if (OnHeard(args)) m_Listener(isReady(), *this);
}

void EventTrigger::SetParam(const Args& param) { m_Events = {GuideNames::ResolveEnum(param)}; }

void TopPanelTrigger::SetParam(const Args& param) {
    m_UIID = UIDataTable::PanelName2UIID(GuideParam::Text(param, 0));
    if (m_UIID < 0) Log::w("TopPanelTrigger Init With Invalid Param.");
}

bool TopPanelTrigger::isReady() {
    using UIDataTable::PanelName2UIID;
    // A negative id from a bad parameter is never ready, whatever panel is on top.
    return m_UIID >= 0 &&
           m_UIID == UIMgr::S()->FindTopPanel({PanelName2UIID("GuideHandPanel"), PanelName2UIID("HighlightMaskPanel")},
                                              false);
}

void UINodeVisibleTrigger::SetParam(const Args& param) {
    m_Finder = GuideParam::Finder(param, 0);
    if (!m_Finder) Log::w("UINodeVisibleTrigger Init With Invalid Param.");
}

}  // namespace Pellam
