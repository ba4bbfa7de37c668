/*
 * Builds the registries of networks, interfaces and placements from the configuration and the ad
 * tables, then shows and hides ads through them. A request names a placement; the placement names
 * up to two interfaces, and the interface does the showing. Networks are registered first, since
 * CreateAdHandler gives null for a unit whose network isn't there. Before SetUpAdModel the
 * look-ups find nothing, and the calls that rest on them do nothing beyond logging. The splash ad
 * stands apart: it goes straight to the platform's exchange and is in none of the registries.
 */
#include "reserve/pellam/ads/AdModel.h"

#include "base/Text.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/ads/MixAd.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"
#include "reserve/pellam/ads/model/AdFullScreenInterface.h"
#include "reserve/pellam/ads/model/AdPlacement.h"
#include "reserve/pellam/ads/model/AdViewInterfaces.h"
#include "reserve/pellam/ads/taurusx/TaurusXAdHandlers.h"

namespace Pellam {
namespace {

// A price below this switches a unit off.
constexpr int kLowestEcpm = -99999;

// Looks up without inserting, unlike the map's own brackets, so a miss leaves the registry as it
// was. A miss gives a null pointer, or an empty string for the map of names.
template <class Map>
typename Map::mapped_type Find(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

// Null has two sources: a type not listed here, and a network that keeps the base class's factory
// for a type it doesn't have.
std::shared_ptr<AdHandler> CreateHandler(IAdAdapter& adapter, int adType) {
    switch (adType) {
        case AdType::Banner: return adapter.CreateBannerHandler();
        case AdType::Interstitial: return adapter.CreateInterstitialHandler();
        case AdType::RewardedVideo: return adapter.CreateRewardVideoHandler();
        case AdType::NativeAD: return adapter.CreateNativeAdHandler();
        case AdType::SplashAD: return adapter.CreateSplashAdHandler();
        case AdType::MixView: return adapter.CreateMixViewHandler();
        case AdType::MixFullScreen: return adapter.CreateMixFullScreenHandler();
        case AdType::AppWall: return adapter.CreateAppWallHandler();
        default: return nullptr;
    }
}

// Interstitial, rewarded and splash ads share one class, as do the two mixed types;
// InitAdInterface is told the type afterwards. A type that isn't listed, such as AppWall, gets no
// interface.
std::shared_ptr<AdInterface> CreateInterface(int adType) {
    switch (adType) {
        case AdType::Banner: return std::make_shared<AdBannerInterface>();
        case AdType::Interstitial:
        case AdType::RewardedVideo:
        case AdType::SplashAD: return std::make_shared<AdFullScreenInterface>();
        case AdType::MixView:
        case AdType::MixFullScreen: return std::make_shared<AdMixAdInterface>();
        case AdType::NativeAD: return std::make_shared<AdNativeInterface>();
        default: return nullptr;
    }
}

// A placement and its first interface, as a screen's mix view sees them.
class PlacementMixAd final : public MixAd {
public:
    // `mix` may be null, when the placement's first interface is missing or isn't a mixed one.
    // Callers must ask HasInterface before Place, SyncPosition, Show or Hide, which use it
    // unchecked; the two calls about show times need only the placement.
    PlacementMixAd(std::shared_ptr<AdPlacement> placement, std::shared_ptr<AdMixAdInterface> mix)
        : m_Placement(std::move(placement)), m_Mix(std::move(mix)) {}

    bool HasInterface() const override { return m_Mix != nullptr; }
    void Place(int position, AdGrid grid) override {
        m_Mix->SetAdMixPos(position);
        m_Mix->SetAdCustomGrid(grid);
    }
    void SyncPosition() override { m_Mix->SyncAdPosition(); }
    bool Show() override { return m_Mix->ShowAd(""); }
    void Hide() override { m_Mix->HideAd(); }
    bool IsTimeShowable() const override { return m_Placement->IsTimeShowAble(); }
    void RecordShowTime() override { m_Placement->RecordShowTime(); }

private:
    std::shared_ptr<AdPlacement> m_Placement;
    std::shared_ptr<AdMixAdInterface> m_Mix;
};

}  // namespace

void AdModel::SetUpAdModel(const SDKConfig& config) {
    // The flag is set by the same step that tests it, so a repeated call, even one made during the
    // set-up, returns here.
    if (std::exchange(m_IsModelSetUp, true)) return;
    // Both hooks fetch the singleton when they run instead of capturing it. They are in place
    // before the tables are read, so until the placements exist FindMixAd gives null.
    AdsMgr::S()->SetModelHooks({[] { AdModel::S()->HideAllAd(); },
                                [](const std::string& placementID) -> std::shared_ptr<MixAd> {
                                    return AdModel::S()->FindMixAd(placementID);
                                }});
    if (m_AdAdapterMap.empty()) InitSupportedAdapter(config);
    for (const auto& row : TDAdConfigTable::dataList()) {
        // Several rows may share an interface name. The first row with a supported type makes the
        // interface and settles its type; later rows of that name are skipped here.
        if (m_AdInterfaceMap.contains(row->adInterface())) continue;
        const std::shared_ptr<AdInterface> adInterface = CreateInterface(row->adType());
        if (!adInterface) continue;
        adInterface->InitAdInterface(row->adInterface(), row->adType());
        // Registered before loading starts, so that a look-up by name during PreLoadAd already
        // finds it.
        m_AdInterfaceMap[row->adInterface()] = adInterface;
        adInterface->PreLoadAd();
    }
    for (const auto& row : TDAdPlacementTable::dataList()) {
        // Every interface is registered by now, so the check below works on the full set. If two
        // rows had the same id, the later one would replace the earlier.
        const auto placement = m_AdPlacementMap[row->id()] = std::make_shared<AdPlacement>(row);
        placement->CheckAdInterfaceValid();
    }
}

// Starts over: the adapters and their numbering are dropped first, so with ads disabled none are
// left.
void AdModel::InitSupportedAdapter(const SDKConfig& config) {
    m_PlatformCount = 0;
    m_AdAdapterMap.clear();
    if (!config.adsConfig.isEnable) return Log::w("Ads System Is Not Enable.");
    RegisterAdapter(config, config.adsConfig.taurusXAdAdsConfig);
    InitAfPlatformName();
}

bool AdModel::RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return false;
    const std::string className(adapterConfig.adapterClassName());
    const SDKAdapterRegistry::Factory factory = SDKAdapterRegistry::Find(className);
    if (!factory) {
        Log::w("Not Support Ads:" + className);
        return false;
    }
    const std::shared_ptr<ISDKAdapter> created = factory();
    // The registry makes adapters of any SDK kind, so the cast picks out those that are ad
    // networks. Both pointers share one object.
    const auto adapter = std::dynamic_pointer_cast<IAdAdapter>(created);
    if (!adapter) {
        Log::e("AdAdapter Create Failed:" + className);
        return false;
    }
    // Only an adapter that initialised is kept and numbered, so a failed one leaves no gap: the
    // first success gets index 0 and the next gets 1. The method returns true either way.
    if (created->InitWithConfig(sdkConfig, &adapterConfig)) {
        m_AdAdapterMap[adapter->adPlatform()] = adapter;
        adapter->SetPlatformIndex(m_PlatformCount++);
        Log::i("Success Register AdAdapter:" + adapter->adPlatform());
    } else {
        Log::w("Failed Register AdAdapter:" + adapter->adPlatform());
    }
    return true;
}

void AdModel::InitAfPlatformName() {
    m_AfPlatformName.clear();
    // The keys keep the adapter's own spelling and only the values are converted, so
    // GetAfPlatformName must be asked with the exact platform name.
    for (const auto& [name, adapter] : m_AdAdapterMap) m_AfPlatformName[name] = SwitchSdkName(name);
}

std::string AdModel::SwitchSdkName(const std::string& name) {
    // Lower-casing first makes the aliases below match in any case. A name without an alias comes
    // back in lower case.
    const std::string lowered = Base::ToLower(name);
    if (lowered == "facebook") return "fb";
    return lowered == "lumbra" ? "tazel" : lowered;
}

std::string AdModel::GetAfPlatformName(const std::string& key) const { return Find(m_AfPlatformName, key); }

std::shared_ptr<AdHandler> AdModel::CreateAdHandler(const std::shared_ptr<const TDAdConfig>& data) {
    // The limit itself still counts as on: a price of -99999 passes, while -100000 switches the
    // unit off.
    if (data->unitID().empty() || data->ecpm() < kLowestEcpm) return nullptr;
    const std::string key =
        Format("{0}_{1}_{2}_{3}", data->adPlatform(), data->adType(), data->unitID(), data->adInterface());
    // Network, type, unit and interface together identify a handler. The same unit may therefore
    // serve two interfaces, but a second request with all four equal gets null, not the existing
    // handler.
    if (m_AdHandlerMap.contains(key)) return nullptr;
    const std::shared_ptr<IAdAdapter> adapter = GetAdAdapter(data->adPlatform());
    if (!adapter) {
        Log::e("Not Find AdAdapter For Ad:" + data->id());
        return nullptr;
    }
    const std::shared_ptr<AdHandler> handler = m_AdHandlerMap[key] = CreateHandler(*adapter, data->adType());
    if (handler) {
        handler->SetAdConfig(data);
        handler->BindAdapter(adapter);
    }
    Log::i("AD-Init Handle:" + data->id());
    return handler;
}

std::shared_ptr<IAdAdapter> AdModel::GetAdAdapter(const std::string& platformName) const {
    return Find(m_AdAdapterMap, platformName);
}

std::shared_ptr<AdInterface> AdModel::GetAdInterface(const std::string& name) const {
    return Find(m_AdInterfaceMap, name);
}

std::shared_ptr<AdPlacement> AdModel::GetAdPlacement(const std::string& placementID) const {
    return Find(m_AdPlacementMap, placementID);
}

std::shared_ptr<AdInterface> AdModel::GetAdInterfaceByPlacementID(const std::string& placementID, int index) const {
    const std::shared_ptr<AdPlacement> placement = GetAdPlacement(placementID);
    // The first interface must be filled in even when the second is asked for.
    if (!placement || placement->data().adInterface0().empty()) {
        Log::e((placement ? "Invalid AdInterface For Ad:" : "Not Find Placement:") + placementID);
        return nullptr;
    }
    const auto adInterface =
        GetAdInterface(index == 0 ? placement->data().adInterface0() : placement->data().adInterface1());
    if (!adInterface) Log::w("Not Find AdInterface For Ad:" + placementID);
    return adInterface;
}

void AdModel::ShowBannerAd(const std::string& placementID, AdSize size, AdPosition position, int x, int y,
                           bool force) const {
    // `force` overrides the no-ads mode, and nothing else.
    if (AdsMgr::S()->isNoAdsMode() && !force) return;
    const auto adInterface = GetAdInterfaceByPlacementID(placementID);
    if (!adInterface) return;
    // Size and place are set before ShowAd, so that the banner is shown with them.
    adInterface->SetAdSize(size);
    adInterface->SetAdPosition(position);
    adInterface->SetAdCustomGrid({x, y});
    adInterface->ShowAd("");
}

void AdModel::SetBannerPosition(const std::string& placementID, AdPosition position, int x, int y) const {
    const auto adInterface = GetAdInterfaceByPlacementID(placementID);
    if (!adInterface) return;
    adInterface->SetAdPosition(position);
    adInterface->SetAdCustomGrid({x, y});
    // The setters alone are followed by no ShowAd here, so the interface is told to apply the new
    // place itself.
    adInterface->SyncAdPosition();
}

void AdModel::HideAdById(const std::string& placementID) const {
    if (const auto adInterface = GetAdInterfaceByPlacementID(placementID)) adInterface->HideAd();
}

void AdModel::HideAllAd() const {
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->HideAd();
}

void AdModel::ShowMixFullscreenAd(const std::string& placementID, bool force) const {
    if (AdsMgr::S()->isNoAdsMode() && !force) return;
    if (const auto placement = GetAdPlacement(placementID)) {
        // The placement's interval holds even when `force` is set, since that lifts only the
        // no-ads mode.
        if (!placement->IsTimeShowAble()) return;
        placement->RecordShowTime();
    }
    if (const auto mix = std::dynamic_pointer_cast<AdMixAdInterface>(GetAdInterfaceByPlacementID(placementID)))
        mix->ShowAd("");
}

void AdModel::ShowSpalshAD(const std::string& /*placementID*/) {
    // The placement id is ignored; the unit is the one the exchange lists under "splash", and
    // without one nothing is shown.
    Platform::AdExchange& exchange = Platform::AdExchange::Get();
    exchange.Start(exchange.GetAppId());
    const std::string unitId = exchange.GetUnitId("splash");
    if (unitId.empty()) return;
    // Releases the model's hold on the previous splash ad before the next is created. The member
    // then keeps the new one alive after this method returns.
    m_SplashAd.reset();
    m_SplashAd = exchange.CreateAd(Platform::ExchangeAdKind::Splash, unitId, {});
    TaurusXAdSplashAdHandler::ShowUpright(*m_SplashAd);
    DataAnalysisMgr::S()->CustomEvent("ShowSplashAD");
}

std::shared_ptr<MixAd> AdModel::FindMixAd(const std::string& placementID) const {
    const std::shared_ptr<AdPlacement> placement = GetAdPlacement(placementID);
    if (!placement) return nullptr;
    // The cast gives null for an interface of another type. The result is still returned, so a
    // caller can tell a missing placement (null) from one without a mixed ad (HasInterface is
    // false).
    const auto mix = std::dynamic_pointer_cast<AdMixAdInterface>(GetAdInterfaceByPlacementID(placementID, 0));
    if (mix) mix->SetAdSceneId(placementID);
    return std::make_shared<PlacementMixAd>(placement, mix);
}

void AdModel::ShowTestView() const { UIMgr::S()->OpenPanel(SDKUI::AdTestPanel); }

}  // namespace Pellam
