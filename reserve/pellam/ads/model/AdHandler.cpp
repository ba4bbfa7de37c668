/*
 * Turns a network's callbacks into state changes of one ad unit and reports to its interface.
 * Load, failure and close go through a locked list that is emptied on the main thread; open, click
 * and reward are passed on directly. A unit goes from NONE to Loading, Loaded and Showing, and a
 * failure parks it in Failed until a timer returns it to NONE. Units of the same network and ad
 * type also share a flag that a serious failure switches off for a while.
 */
#include "reserve/pellam/ads/model/AdHandler.h"

#include "base/Console.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "engine/app/Time.h"
#include "pellam/kernel/threads/ThreadMgr.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/tables/AdTables.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"
#include "reserve/pellam/ads/model/AdInterface.h"

namespace Pellam {
namespace {

constexpr float kPlatformPauseSeconds = 35;

// No fill and network errors are ordinary.
bool IsSeriousFailure(const std::string& message) {
    // Matching ignores case and looks for parts of words, so "No Fill" and "Network error" both
    // count as ordinary. An empty message does too.
    const std::string lowered = Base::ToLower(message);
    return !message.empty() && !Base::Contains(lowered, "fill") && !Base::Contains(lowered, "net");
}

}  // namespace

AdHandler::PlatformAdHandlerState& AdHandler::PlatformAdHandlerState::GetAdHandlerState(const TDAdConfig& row) {
    // Entries are created enabled on first use and are never removed. A map doesn't move its
    // entries, so the handlers may keep pointing at them.
    static std::map<std::string, PlatformAdHandlerState> s_States;
    return s_States[Format("{0}-{1}", row.adPlatform(), row.adType())];
}

void AdHandler::PlatformAdHandlerState::Pause() {
    if (!std::exchange(m_IsEnable, false)) return;
    Timer::S()->Post2Really({this, &PlatformAdHandlerState::OnResumeTick}, kPlatformPauseSeconds);
}

// The first use of ThreadMgr must be on the main thread, and a network may call back on another.
AdHandler::AdHandler() { ThreadMgr::S()->Init(); }

// A price of 12 with an adapter score of 3 ranks as 15. The config must be set first.
int AdHandler::ecpm() const {
    return Base::ToInt(static_cast<double>(m_Config->ecpm()) + (m_Adapter ? m_Adapter->adPlatformScore() : 0));
}

void AdHandler::SetAdConfig(Config config) {
    m_Config = std::move(config);
    m_PlatformAdHandlerState = &PlatformAdHandlerState::GetAdHandlerState(*m_Config);
    // Until the first successful load a failure costs this longer wait; after that the handler's
    // own failedWaitDuration applies.
    m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
}

void AdHandler::SetAdStateFailed() {
    m_AdState = AdState::Failed;
    // Without this, the older timer would end the new pause early. With a wait of 50 s, failures
    // at 0 and 20 s end the pause at 70 s, not at 50.
    Timer::Cancel(m_ResetTimer);
    m_ResetTimer = Timer::S()->Post2Really({this, &AdHandler::ResetAdState}, static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::ResetAdState(int /*tick*/) {
    m_ResetTimer = Timer::kNone;
    // The unit may have left Failed since the timer was set, for instance through a late load, and
    // that state must stand.
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    m_AdInterface->PreLoadAd();
}

void AdHandler::HandleOnAdLoaded() {
    PostInOrder([this] {
        m_FailedWaitDuration = failedWaitDuration();
        // Set before the interface is told, because it works out its readiness and its count of
        // loaded ads from this state.
        m_AdState = AdState::Loaded;
        m_AdInterface->OnAdLoad(*m_Config);
    });
}

void AdHandler::HandleOnAdFailedToLoad(const std::string& message) {
    // The message is copied, as the action runs after the caller has returned.
    PostInOrder([this, message] {
        if (IsSeriousFailure(message)) m_PlatformAdHandlerState->Pause();
        Log::w("AD-AdLoadFailed:{0}-{1}", m_Config->unitID(), message);
        // The state must be Failed before the interface hears of it, or a view that picks its next
        // ad would choose this unit again.
        SetAdStateFailed();
        DoCleanAd();
        m_AdInterface->OnAdLoadFailed();
    });
}

void AdHandler::HandleOnAdClosed() {
    PostInOrder([this] {
        // The pause after a show uses the failure state and its timer, so it lasts as long as a
        // pause after a failed load.
        if (isFrquencyControl()) {
            SetAdStateFailed();
        } else {
            m_AdState = AdState::NONE;
        }
        m_AdInterface->OnAdClose(*m_Config);
        DoCleanAd();
    });
}

void AdHandler::HandleOnAdOpened() const { m_AdInterface->OnAdOpen(); }

void AdHandler::HandleOnAdClick() {
    m_AdInterface->OnAdClick();
    DataAnalysisMgr::S()->CustomEvent("InterfaceClickCount", m_AdInterface->adInterfaceName());
}

void AdHandler::HandleOnAdRewarded() const { m_AdInterface->OnAdReward(); }

void AdHandler::HandleOnOffwallBack(const std::string& id, double count) const {
    m_AdInterface->OnOffwallClose(id, count);
}

// The main thread's own queue runs the newest action first, so it is only asked to run this unit's list.
void AdHandler::PostInOrder(Run<> action) {
    {
        // The lock is held just for the push, before the main thread is asked to run the list.
        const std::lock_guard lock(m_PostedMutex);
        m_Posted.push_back(std::move(action));
    }
    // Without a ThreadMgr the action stays in the list until a later post gets it run. The weak
    // pointer keeps a waiting request from prolonging the handler's life.
    if (const ThreadMgr* threads = ThreadMgr::Existing()) {
        threads->mainThread()->PostAction({weak_from_this(), [this] { RunPosted(); }});
    }
}

void AdHandler::RunPosted() {
    std::unique_lock lock(m_PostedMutex);
    // The list is taken whole and run unlocked, so an action may post another without a deadlock.
    // If two posts come before the first run, that run does both in order and the second finds
    // nothing.
    const std::vector<Run<>> actions = std::exchange(m_Posted, {});
    lock.unlock();
    for (const Run<>& action : actions) Base::Guarded(action);
}

bool AdHandler::StartLoading(bool logSuccess) {
    if (m_AdState != AdState::NONE || m_Config->unitID().empty()) return false;
    if (DoPreLoadAd()) {
        // Results of the load are queued, not applied inside the hook, so this doesn't overwrite a
        // Loaded that came at once.
        m_AdState = AdState::Loading;
        if (logSuccess)
            Log::i("AD-PreLoadAd:{0} - Time:{1}", m_Config->unitID(), static_cast<float>(Engine::Time::RealSeconds()));
    } else {
        Log::i("AD-PreLoadAd:{0} - Failed", m_Config->unitID());
    }
    return m_AdState == AdState::Loading;
}

bool AdHandler::StartShowing() {
    if (!isAdReady()) return false;
    if (DoShowAd()) m_AdState = AdState::Showing;
    return m_AdState == AdState::Showing;
}

bool AdBannerHandler::ShowAd() {
    constexpr float kImpressionsPerEcpm = 1000;
    if (m_IsShowing || m_AdState == AdState::Failed) return false;
    // The hook may have set the flag itself even though it reports failure.
    if (!DoShowAd()) return m_IsShowing;
    // That network reports its own revenue.
    if (Base::ToLower(m_Config->adPlatform()) != "orvik") {
        // The price is for a thousand impressions, so 5 is logged as 0.005 for one. It is the
        // configured price, without the adapter's score.
        DataAnalysisMgr::S()->CustomValueEvent("ADShow", static_cast<float>(m_Config->ecpm()) / kImpressionsPerEcpm, "",
                                               &m_AfDataDic);
    }
    m_IsShowing = true;
    return true;
}

void AdBannerHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdBannerHandler::HideAd() {
    if (std::exchange(m_IsShowing, false)) DoHideAd();
}

void AdMixHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdMixHandler::HideAd() {
    // The flag isn't cleared here, unlike for banners, because the subclass keeps it.
    if (m_IsShowing) DoHideAd();
}

}  // namespace Pellam
