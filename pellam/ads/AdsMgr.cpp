/*
 * Checks whether an ad may play, reports each stage to analytics and passes the request to the MAX
 * adapter. A rewarded video needs only a ready ad, while an interstitial must first get past the
 * level rules and the cooldown. Both kinds write the same show time, so an earned reward also
 * delays the next interstitial. The cooldown numbers come from SetInterCd or from a remote text.
 */
#include "pellam/ads/AdsMgr.h"

#include "base/Numeric.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/ads/max/ApplovinMaxAdsMgr.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Helper.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/FloatMessage.h"

namespace Pellam {
namespace {

constexpr int kSecondsBetweenClicks = 5;
constexpr int kMissesBeforeNetworkHint = 15;

void Report(const char* event, const std::string& tag) { DataAnalysisMgr::S()->CustomEvent(event, tag); }

// Taps in quick succession count as one click.
void CountClick(const std::string& tag) {
    // Each tag has its own window, kept in the preferences, so it outlasts a restart.
    const std::string key = "reward_event_" + tag;
    const Base::DateTime now = Engine::Time::Now();
    // A click at 12:00:00 stores 12:00:05. One at 12:00:03 is dropped and doesn't extend the
    // window, and one at 12:00:06 counts again. A stored text that isn't a time blocks nothing.
    if (const auto next = Base::DateTime::Parse(Engine::Prefs::GetString(key)); next && *next > now) return;
    Engine::Prefs::SetString(key, now.AddSeconds(kSecondsBetweenClicks).ToString());
    Report("s_ads_reward_click", tag);
}

// Brings everything below 1, such as 0 or 0.5, to -1, the value that switches a level rule off.
int ToLevel(float number) { return number < 1 ? -1 : Base::ToInt(number); }

}  // namespace

void AdsMgr::Init() {
    if (std::exchange(m_IsInit, true)) return;
    ApplovinMaxAdsMgr::S()->Init();
    Log::i("Init[AdsMgr]");
}

void AdsMgr::PlayRewardAd(const std::string& tag, Run<bool> successCallBack, Run<> failedCallBack,
                          const std::string& inter) {
    CountClick(tag);
    if (!ApplovinMaxAdsMgr::S()->IsRewardedAdReady(inter)) {
        // Counts misses in a row, since a play resets the number. The first 14 show the plain
        // message, the 15th and later ones the network hint.
        const bool isLasting = ++m_AdNotShowCount >= kMissesBeforeNetworkHint;
        FloatMessage::S()->ShowMsg(isLasting ? "Sorry, the video is not ready yet. Please check your network."
                                             : kVideoNotReadyMessage);
        return;
    }
    Report("s_ads_reward_ready", tag);
    const auto onRewarded = [this, tag, successCallBack] {
        // Recorded before the callback, so an interstitial asked for from there already meets the
        // cooldown.
        RecordShowTime();
        successCallBack(false);
        Report("s_ads_reward_success", tag);
    };
    const auto onFailed = [tag, failedCallBack] {
        failedCallBack();
        Report("s_ads_reward_failed", tag);
    };
    // The reward lambda uses this manager and so is bound to it as owner. The failure lambda holds
    // only copies and needs none.
    ApplovinMaxAdsMgr::S()->PlayAd({this, onRewarded}, onFailed, inter);
    m_AdNotShowCount = 0;
}

void AdsMgr::PlayInterAd(const std::string& tag, Run<bool> callBack, int level, const std::string& inter) {
    if (!IsTimeShowAble(level)) return Report("s_ads_in_remote_cd", tag);
    Report("s_ads_inter_cilck", tag);
    if (!ApplovinMaxAdsMgr::S()->IsInterstitialReady(inter)) return;
    Report("s_ads_inter_ready", tag);
    const auto onDisplayed = [this, tag, callBack] {
        RecordShowTime();
        callBack(false);
        Report("s_ads_inter_success", tag);
    };
    ApplovinMaxAdsMgr::S()->PlayInterAd(
        {this, onDisplayed}, [tag] { Report("s_ads_inter_falied", tag); }, inter);
}

bool AdsMgr::IsTimeShowAble(int level) const {
    // With the setting "5|30|20|60", level 5 gets no interstitial, levels 6 to 20 wait 30 seconds,
    // and level 21 onwards waits 60.
    if (m_InterOpenLevel >= 1 && m_InterOpenLevel >= level) return false;
    const float cooldown = m_InterSubLevel >= 1 && m_InterSubLevel < level ? m_SubInterCd : m_InterCd;
    // The default cooldown of -1 holds nothing back. Before the first showing the recorded time is
    // 0, so a real cooldown counts from the clock's zero.
    return static_cast<float>(Engine::Time::RealSeconds()) - m_RecordShowTime >= cooldown;
}

void AdsMgr::InitRemoteInterCd(const std::string& remoteConfig) {
    if (remoteConfig.empty()) return;
    Log::i(remoteConfig);
    const std::vector<float> numbers = Helper::String2ListFloat(remoteConfig, "|");
    if (numbers.size() > 0) m_InterOpenLevel = ToLevel(numbers[0]);
    if (numbers.size() > 1) m_InterCd = numbers[1];
    if (numbers.size() > 2) m_InterSubLevel = ToLevel(numbers[2]);
    if (numbers.size() > 3) m_SubInterCd = numbers[3];
}

void AdsMgr::SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd) {
    m_InterOpenLevel = openLevel;
    m_InterCd = interCd;
    m_InterSubLevel = subLevel;
    m_SubInterCd = subInterCd;
}

void AdsMgr::ShowBanner(const std::string& inter) const { ApplovinMaxAdsMgr::S()->ShowBanner(inter); }

void AdsMgr::HideBanner(const std::string& inter) const { ApplovinMaxAdsMgr::S()->HideBanner(inter); }

void AdsMgr::SetIsNoAdsMode(bool isNoAds) {
    // Setting the mode it already has saves nothing and sends no event.
    if (std::exchange(m_IsNoAds, isNoAds) == isNoAds) return;
    Engine::Prefs::SetInt(KEY_NO_ADS, isNoAds ? 1 : 0);
    // The ads are hidden and the preference is written before listeners hear of the change.
    if (isNoAds && m_ModelHooks.hideAllAds) m_ModelHooks.hideAllAds();
    Events::Send<NoAdModeChangeEvent>();
}

void AdsMgr::RecordShowTime() { m_RecordShowTime = static_cast<float>(Engine::Time::RealSeconds()); }

}  // namespace Pellam
