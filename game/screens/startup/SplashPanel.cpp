/*
 * Runs an ad and a one-second countdown side by side from each opening. The end of the countdown
 * and a click on the button both lead to OnClickClose, which closes the panel and then calls the
 * listener. OnClose hides the ad and stops the timer.
 */
#include "game/screens/startup/SplashPanel.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "pellam/ads/views/AdMixViewView.h"
#include "pellam/kernel/Timer.h"

namespace Torvane::Game {

void SplashPanel::Describe(Engine::Fields<SplashPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnClose", &SplashPanel::m_BtnClose);
    fields.Required("m_TxtClose", &SplashPanel::m_TxtClose);
    fields.Optional("m_CloseDuration", &SplashPanel::m_CloseDuration);
    fields.Required("m_AdView", &SplashPanel::m_AdView);
}

void SplashPanel::OnUIInit() {
    constexpr int kRetrySeconds = 1;
    constexpr int kRetries = 2;
    AbstractPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &SplashPanel::OnClickClose});
    m_AdView->BindAdInterface("SplashMixView");
    m_AdView->SetRetryParams(kRetrySeconds, kRetries);
}

void SplashPanel::OnPanelOpen(const Args& args) {
    m_Listener = args.TryGet<Run<>>(0).value_or(m_Listener);
    const float offset = Engine::UIRect::Ensure(m_AdView->GetObject())->GetAnchoredPosition().y;
    m_AdView->ShowAd(0, static_cast<int>(std::abs(offset)), static_cast<int>(AdPosition::Center));

    Timer::Cancel(m_CloseTimer);
    m_CloseTimer = Timer::S()->Post2Really({this, &SplashPanel::OnCountdown}, 1, m_CloseDuration);
    m_TxtClose->SetText(Base::ToString(m_CloseDuration));
}

void SplashPanel::OnClose() {
    AbstractPanel::OnClose();
    m_AdView->HideAd();
    // A player who skips leaves ticks outstanding, and these must not close the panel a second
    // time.
    Timer::CancelAndClear(m_CloseTimer);
}

void SplashPanel::OnCountdown(int tick) {
    // With a duration of 3, tick 1 leaves 2 and tick 3 leaves 0, which closes the panel.
    const int remaining = std::max(m_CloseDuration - tick, 0);
    m_TxtClose->SetText(Base::ToString(remaining));
    if (remaining == 0) OnClickClose();
}

void SplashPanel::OnClickClose() {
    CloseSelfPanel();
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Torvane::Game
