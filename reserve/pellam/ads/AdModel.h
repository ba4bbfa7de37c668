#pragma once

#include <map>
#include <memory>
#include <string>

#include "pellam/Common.h"
#include "pellam/ads/AdDefine.h"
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
class MixAd;
class SDKConfig;
class TDAdConfig;
struct SDKAdapterConfig;

// Kept in reserve: the game, with its one network, never sets up this model of several networks by waterfall.
//
// The generic multi-network model: its networks, the named interfaces of ad_config with their units, and the
// placements of ad_placement. The registries stay empty until SetUpAdModel, and its look-ups give null for what
// doesn't exist. It heeds AdsMgr's no-ads mode.
class AdModel : public TSingleton<AdModel> {
public:
    // Once the tables are read: registers the configured networks unless some are registered already, makes an
    // interface for each name in ad_config and starts it loading, and makes a placement for each row of ad_placement.
    // Then it hands AdsMgr its hooks. Only the first call counts.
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
    // The placement as a screen's mix view shows it; null without the placement.
    std::shared_ptr<MixAd> FindMixAd(const std::string& placementID) const;

private:
    template <class T>
    using Registry = std::map<std::string, std::shared_ptr<T>>;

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
