/*
 * Starts a timer at each opening and calls the caller's Run<> when it fires, without closing
 * itself.
 */
#include "game/screens/startup/LogoPanel.h"

#include "pellam/kernel/Timer.h"

namespace Torvane::Game {

void LogoPanel::Describe(Engine::Fields<LogoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_ShowTime", &LogoPanel::m_ShowTime);
}

void LogoPanel::OnPanelOpen(const Args& args) {
    m_Listener = args.TryGet<Run<>>(0).value_or(m_Listener);
    Timer::Cancel(m_TimeID);
    m_TimeID = Timer::S()->Post2Really({this, &LogoPanel::OnTimeReach}, m_ShowTime);
}

void LogoPanel::OnTimeReach(int /*tick*/) {
    m_TimeID = Timer::kNone;
    // The member is emptied before the call, so a listener set during the call isn't wiped
    // afterwards.
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Torvane::Game
