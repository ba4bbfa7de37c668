#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Pellam {

class ApplovinMaxAdsHandler;
class TDAdConfigApplovinMax;

// The MAX adapter's log, which the app's native side can switch off.
class ApplovinMaxAdsTool : public TSingleton<ApplovinMaxAdsTool> {
public:
    void Init();
    void LogInfo(std::string_view text) const { Write(LogLevel::Normal, text); }
    void LogWarning(std::string_view text) const { Write(LogLevel::Warning, text); }
    void LogError(std::string_view text) const { Write(LogLevel::Error, text); }

private:
    void Write(LogLevel level, std::string_view text) const;

    bool m_ShowLog = true;
};

// Connects the ad manager to the mediation SDK. The table ad_config_applovinMax maps the game's interface names,
// such as "Reward0", to ad units; each unit gets a handler once both the SDK and that table are ready.
class ApplovinMaxAdsMgr : public TSingleton<ApplovinMaxAdsMgr> {
public:
    using ConfigMap = std::map<std::string, std::shared_ptr<const TDAdConfigApplovinMax>>;

    void Init();
    // Filled from the table whenever it is found empty.
    const ConfigMap& DicConf();
    void InitConfDic();
    void InitializeAds();
    // A name without a row gives an id that is never ready.
    std::string GetAdUnitId(const std::string& name);

    bool IsRewardedAdReady(const std::string& name);
    bool IsInterstitialReady(const std::string& name);
    // Without a ready ad these call `failedCallBack` at once.
    void PlayAd(Run<> rewardedCallBack, Run<> failedCallBack, const std::string& name);
    void PlayInterAd(Run<> successCallBack, Run<> failedCallBack, const std::string& name);
    void ShowBanner(const std::string& name);
    void HideBanner(const std::string& name);
    void SetUserId(const std::string& userId) const;

private:
    void OnSdkInitialized();
    // Shows the ad if it is ready and its handler is of that class.
    template <class Handler>
    bool TryShow(const std::string& name, const Run<>& onSuccess, const Run<>& onFailed);

    ConfigMap m_DicConf;
    std::map<std::string, std::shared_ptr<ApplovinMaxAdsHandler>> m_DicHander;
};

}  // namespace Pellam
