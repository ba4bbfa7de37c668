#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellam/ads/AdDefine.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

class MixAd;

// The one place where the game asks for ads. Rewarded videos and interstitials play through the MAX adapter, with
// their analytics and the interstitial cooldown.
class AdsMgr : public TSingleton<AdsMgr> {
public:
    static constexpr const char* KEY_NO_ADS = "key_noads";

    // Starts the MAX adapter; only the first call counts.
    void Init();

    // `successCallBack` runs, always with false, when the reward is earned, which may be after the caller's panel
    // has gone: pay from a callback without an owner. `failedCallBack` runs when the video fails to display.
    // Neither runs when the player closes it early, or when none is ready, which shows a toast.
    void PlayRewardAd(const std::string& tag, Run<bool> successCallBack, Run<> failedCallBack = {},
                      const std::string& inter = "Reward0");
    // Does nothing within the cooldown or without a ready ad. `callBack` runs, with false, once the ad is displayed.
    void PlayInterAd(const std::string& tag, Run<bool> callBack, int level, const std::string& inter = "Inter0");
    // Whether the cooldown since the last interstitial or earned reward is over at that level.
    bool IsTimeShowAble(int level) const;
    // Takes the arguments of SetInterCd joined by "|". Those that the text lacks stay as they are.
    void InitRemoteInterCd(const std::string& remoteConfig);
    // No interstitial shows up to `openLevel`, and above `subLevel` the second cooldown counts. A level below 1
    // switches its rule off.
    void SetInterCd(int openLevel, float interCd, int subLevel, float subInterCd);
    void ShowBanner(const std::string& inter) const;
    void HideBanner(const std::string& inter) const;

    // Only the generic model heeds it.
    bool isNoAdsMode() const { return m_IsNoAds; }
    void SetIsNoAdsMode(bool isNoAds);
    bool IsAdPause() const { return m_IsAdPause; }
    void SetIsAdPause(bool isAdPause) { m_IsAdPause = isAdPause; }
    void SetAdCommonCallback(Run<> callback) { m_AdShowCommonCallback = std::move(callback); }

    // Steps of the start-up that the MAX adapter has no use for.
    void InitAllAdData() {}
    void ReInitAllAdData() {}
    void PreloadAllAd() {}

    // The generic multi-network model lives in a library of its own, which the game doesn't link. Once it is set up
    // it hands the manager these, so that the no-ads mode hides its ads and a mix view on a screen finds its ad.
    struct ModelHooks {
        Run<> hideAllAds;
        std::function<std::shared_ptr<MixAd>(const std::string& placementID)> findMixAd;
    };
    void SetModelHooks(ModelHooks hooks) { m_ModelHooks = std::move(hooks); }
    // Null without the model, or when it has no such placement.
    std::shared_ptr<MixAd> FindMixAd(const std::string& placementID) const {
        return m_ModelHooks.findMixAd ? m_ModelHooks.findMixAd(placementID) : nullptr;
    }

private:
    void RecordShowTime();

    bool m_IsNoAds = false;
    bool m_IsInit = false;
    bool m_IsAdPause = false;
    int m_AdNotShowCount = 0;
    Run<> m_AdShowCommonCallback;
    float m_InterCd = -1;
    float m_SubInterCd = -1;
    int m_InterOpenLevel = -1;
    int m_InterSubLevel = -1;
    float m_RecordShowTime = 0;

    ModelHooks m_ModelHooks;
};

}  // namespace Pellam
