#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellam/ads/AdDefine.h"
#include "pellam/kernel/Run.h"
#include "pellam/kernel/Singleton.h"

namespace Platform {
class ExchangeAd;
}

namespace Pellam {

class AdHandler;
class AdInterface;
class AdPlacement;
class IAdAdapter;
class INativeAdHandler;
class SDKConfig;
class TDAdConfig;
struct SDKAdapterConfig;

// The one place where the game asks for ads. Rewarded videos and interstitials play through the MAX adapter, with
// their analytics and the interstitial cooldown. It also keeps the registries of the generic multi-network model,
// which stay empty unless an application calls SetUpAdModel.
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

    // The generic model. Its look-ups give null for what doesn't exist.

    // Once the tables are read: registers the configured networks unless some are registered already, makes an
    // interface for each name in ad_config and starts it loading, and makes a placement for each row of ad_placement.
    // Only the first call counts.
    void SetUpAdModel(const SDKConfig& config);
    void InitSupportedAdapter(const SDKConfig& config);
    // Whether there was an adapter to try, whatever came of it.
    bool RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig);
    int platformCount() const { return m_PlatformCount; }
    void InitAfPlatformName();
    static std::string SwitchSdkName(const std::string& name);
    std::string GetAfPlatformName(const std::string& key) const;
    // Null for a unit that is switched off, already made, or of an unknown network or type.
    std::shared_ptr<AdHandler> CreateAdHandler(const std::shared_ptr<const TDAdConfig>& data);

    std::shared_ptr<IAdAdapter> GetAdAdapter(const std::string& platformName) const;
    std::shared_ptr<AdInterface> GetAdInterface(const std::string& name) const;
    std::shared_ptr<AdInterface> GetInterfaceByName(const std::string& name) const { return GetAdInterface(name); }
    std::shared_ptr<AdPlacement> GetAdPlacement(const std::string& placementID) const;
    // The placement's first interface for index 0, else its second. It logs what is missing.
    std::shared_ptr<AdInterface> GetAdInterfaceByPlacementID(const std::string& placementID, int index = 0) const;
    // No network of the framework draws its native ads in the game's own UI.
    Handle<INativeAdHandler> GetNativeAdHandler(const std::string& /*id*/) const { return {}; }

    void ShowBannerAd(const std::string& placementID, AdSize size, AdPosition position, int x, int y,
                      bool force = false) const;
    void SetBannerPosition(const std::string& placementID, AdPosition position, int x, int y) const;
    void HideBannerAd(const std::string& placementID) const { HideAdById(placementID); }
    void HideAdById(const std::string& placementID) const;
    void HideAllAd() const;
    void ShowMixFullscreenAd(const std::string& placementID, bool force = false) const;
    void ShowSpalshAD(const std::string& placementID);
    void ShowTestView() const;

private:
    template <class T>
    using Registry = std::map<std::string, std::shared_ptr<T>>;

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

    bool m_IsModelSetUp = false;
    int m_PlatformCount = 0;
    Registry<IAdAdapter> m_AdAdapterMap;
    Registry<AdInterface> m_AdInterfaceMap;
    Registry<AdPlacement> m_AdPlacementMap;
    Registry<AdHandler> m_AdHandlerMap;
    std::map<std::string, std::string> m_AfPlatformName;
    std::shared_ptr<Platform::ExchangeAd> m_SplashAd;
};

}  // namespace Pellam
