/*
 * Plays an ad for a screen and surrounds it with analytics events and toasts. PlayAd and
 * PlayInterAd both go through TryShow, which checks the interface and then shows the placement;
 * the outcome comes back to a lambda that runs the caller's callbacks. Readiness is asked by
 * interface name while showing goes by placement id, so a caller must pass two that belong
 * together.
 */
#include "reserve/pellam/ads/AdExtensions.h"

#include "base/Text.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/save/AppConfig.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/FloatMessage.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AdPlacement.h"
#include "reserve/pellam/ads/views/AdDisplayer.h"

namespace Pellam::CustomExtensions {
namespace {

// One slot shared by rewarded and interstitial ads; setting it again replaces the earlier
// callback.
Run<> s_AdShowCommonCallback;

void Report(const char* event, const std::string& tag) { DataAnalysisMgr::S()->CustomEvent(event, tag); }

// Reports the click, and shows the ad if there is one.
bool TryShow(bool isRewarded, const std::string& tag, const std::string& interfaceName, const std::string& placementId,
             AdDisplayer::AdDisplayerBuilder::AdShowResultDelegate onResult) {
    Report(isRewarded ? "c_ads_reward_click" : "c_ads_inter_cilck", tag);
    // The click is counted even without a ready ad. In that case `onResult` is dropped uncalled,
    // and false tells the caller.
    if (!IsAdReady(interfaceName)) return false;
    Report(isRewarded ? "c_ads_reward_ready" : "c_ads_inter_ready", tag);
    AdDisplayer::Builder()
        .SetOnAdShowResultCallback(std::move(onResult))
        .SetForceShow(true)
        .SetPlacementID(placementId)
        .Show(tag);
    return true;
}

}  // namespace

bool IsAdReady(const std::string& interfaceName) {
    const auto adInterface = AdModel::S()->GetAdInterface(interfaceName);
    return adInterface && adInterface->isAdReady();
}

bool IsMixViewAdReady(const std::string& placementId) {
    // An unknown placement passes this check, but the look-up below then gives null, so the answer
    // is still false.
    if (const auto placement = AdModel::S()->GetAdPlacement(placementId); placement && !placement->IsTimeShowAble())
        return false;
    const auto adInterface = AdModel::S()->GetAdInterfaceByPlacementID(placementId, 0);
    return adInterface && adInterface->isAdReady();
}

// The callback is read when a result arrives, so a new one also applies to an ad already showing.
void SetAdCommonCallback(Run<> action) { s_AdShowCommonCallback = std::move(action); }

void PlayAd(const std::string& tag, Run<bool> successCallBack, Run<> failedCallBack, const std::string& interfaceName,
            const std::string& placementId) {
    const bool isRewarded = Base::Contains(placementId, "MainReward");
    // Everything is captured by copy, so the result doesn't depend on PlayAd's arguments still
    // being alive.
    const auto onResult = [=](bool isShown, bool hasEarned, bool isClicked, const std::string&) {
        // Being shown isn't enough here: an ad that hasn't earned takes the failure path below.
        if (isShown && hasEarned) {
            successCallBack(isClicked);
            s_AdShowCommonCallback();
            Report(isRewarded ? "c_ads_reward_succeed" : "c_ads_inter_success", tag);
            if (isRewarded) Events::Send<RewardAdsSuccessEvent>();
            return;
        }
        if (AppConfig::S()->appMode() == APP_MODE::TestMode)
            Log::e("tag:{0} pid:{1} ==== 广告没播放完毕，通常是插页视频，可中途返回的广告", tag, placementId);
        Report("c_ads_reward_canceled", tag);
        FloatMessage::S()->ShowMsg("You failed to claim your rewards since you haven't finished the video yet.");
        failedCallBack();
    };
    // An interstitial that isn't ready ends without a toast.
    if (!TryShow(isRewarded, tag, interfaceName, placementId, onResult) && isRewarded)
        FloatMessage::S()->ShowMsg(kVideoNotReadyMessage);
}

void PlayInterAd(const std::string& tag, Run<bool> callBack, const std::string& interfaceName,
                 const std::string& placementId) {
    TryShow(false, tag, interfaceName, placementId, [=](bool isShown, bool, bool isClicked, const std::string&) {
        // Here being shown is enough and the earned flag is ignored. An ad that wasn't shown ends
        // without a callback.
        if (!isShown) return;
        callBack(isClicked);
        s_AdShowCommonCallback();
        Report("c_ads_inter_success", tag);
    });
}

}  // namespace Pellam::CustomExtensions
