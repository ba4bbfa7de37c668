/*
 * Keeps one ad on screen in a banner or native view. Each selection moves to the dearest handler
 * that hasn't failed, hiding the previous one. A failed load triggers a new selection while the
 * view is shown; banners also select on a refresh timer and when a load takes too long.
 */
#include "reserve/pellam/ads/model/AdViewInterfaces.h"

#include "engine/app/Time.h"

namespace Pellam {
namespace {

// One second over the refresh interval, so the tick doesn't arrive just before the refresh is due
// and get turned away.
constexpr float kRefreshTickSeconds = AdBannerInterface::REFRESH_DURATION + 1;
constexpr float kLoadLimitSeconds = 5;

}  // namespace

bool AdViewInterface::ShowAd(const std::string& /*rewardID*/) {
    if (m_IsViewShown) return false;
    SelectAd2Show();
    // Set after the selection, which reads the old value to decide whether to show a handler it
    // already had. The call succeeds even if no handler was available.
    m_IsViewShown = true;
    return true;
}

void AdViewInterface::HideAd() {
    if (!std::exchange(m_IsViewShown, false)) return;
    // Forgetting the handler makes the next selection treat it as new, so it is loaded and shown
    // again.
    if (const auto handler = std::exchange(m_CurrentHandler, nullptr)) handler->HideAd();
}

void AdViewInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    if (m_IsViewShown) SelectAd2Show();
}

bool AdViewInterface::SwitchToBestHandler() {
    const auto found =
        std::ranges::find_if(m_AdHandler, [](const auto& handler) { return handler->adState() != AdState::Failed; });
    // If all have failed, the current one is hidden and none is left, so callers must test
    // m_CurrentHandler even after a switch.
    const std::shared_ptr<AdHandler> best = found == m_AdHandler.end() ? nullptr : *found;
    if (best == m_CurrentHandler) return false;
    if (m_CurrentHandler) m_CurrentHandler->HideAd();
    m_CurrentHandler = best;
    return true;
}

void AdBannerInterface::SelectAd2Show() {
    const bool isNew = SwitchToBestHandler();
    if (!m_CurrentHandler) return;
    const auto now = static_cast<float>(Engine::Time::RealSeconds());
    if (isNew) {
        m_CurrentHandler->PreLoadAd();
        m_CurrentHandler->SyncAdPosition();
    }
    if (isNew || !m_IsViewShown) m_CurrentHandler->ShowAd();
    // Returning here leaves the running timers alone, so extra selections don't put off the next
    // refresh.
    if (!isNew && now - m_RefreshTime < REFRESH_DURATION) return;
    m_CurrentHandler->RefreshAd();
    m_RefreshTime = now;
    StartCheckTimeTick();
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::HideAd() {
    if (!m_IsViewShown) return;
    AdViewInterface::HideAd();
    m_RefreshTime = -1;
    Timer::CancelAndClear(m_RefreshTickTimer);
    Timer::CancelAndClear(m_CheckTickTimer);
}

void AdBannerInterface::StartCheckTimeTick() {
    // Each refresh restarts both timers, so at most one of each is pending.
    Timer::Cancel(m_RefreshTickTimer);
    Timer::Cancel(m_CheckTickTimer);
    m_RefreshTickTimer = Timer::S()->Post2Really({this, [this](int) { SelectAd2Show(); }}, kRefreshTickSeconds);
    m_CheckTickTimer = Timer::S()->Post2Really({this, &AdBannerInterface::OnCheckTick}, kLoadLimitSeconds);
}

void AdBannerInterface::OnCheckTick(int /*tick*/) {
    if (!m_CurrentHandler || m_CurrentHandler->adState() != AdState::Loading) return;
    m_CurrentHandler->HideAd();
    // Marked as failed before selecting again, or the same handler would be picked.
    m_CurrentHandler->SetAdStateFailed();
    SelectAd2Show();
}

void AdNativeInterface::SelectAd2Show() {
    const bool isNew = SwitchToBestHandler();
    if (!m_CurrentHandler) return;
    if (isNew) m_CurrentHandler->PreLoadAd();
    if (isNew || !m_IsViewShown) m_CurrentHandler->ShowAd();
}

}  // namespace Pellam
