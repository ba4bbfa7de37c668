#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reserve/pellam/ads/model/AdEventLogger.h"
#include "reserve/pellam/ads/model/AdHandler.h"

namespace Pellam {

// Hears what becomes of the ads of one interface.
class IAdInterfaceEventListener {
public:
    virtual ~IAdInterfaceEventListener() = default;

    virtual void OnAdLoadEvent() {}
    virtual void OnAdLoadFailedEvent() {}
    virtual void OnAdRewardEvent() {}
    virtual void OnAdCloseEvent() {}
    virtual void OnOffwallCloseEvent(const std::string& /*rewardId*/, double /*currencyCount*/) {}
    virtual void OnAdClickEvent() {}
    virtual std::string adPlacementID() const = 0;
};

// One named ad slot, such as "Reward0": the units of ad_config that carry its name, across all networks, dearest
// first. It tells one listener and its logger how the shown ad fares. Subclasses decide what loads and what shows.
class AdInterface : public Base::Tracked {
public:
    using HandlerList = std::vector<std::shared_ptr<AdHandler>>;

    static constexpr int MAX_LOADING_AD_COUNT = 2;
    static constexpr int MAX_LOADED_AD_COUNT = 12;
    // In seconds.
    static constexpr int FULLSCREEN_AD_LOAD_OFFSET = 3;
    static constexpr int AD_FAILED_WAIT_DURATION = 50;
    static constexpr int AD_FAILED_ADD_OFFSET = 5;

    static void SortByEcpm(HandlerList& handlers);

    void InitAdInterface(const std::string& name, int adType);
    // Adds a handler for each of its units that has none yet.
    void InitAdHandlerList();
    void RebuildAdHandlerList() { InitAdHandlerList(); }

    const std::string& adInterfaceName() const { return m_AdInterfaceName; }
    int adType() const { return m_AdType; }
    const std::string& rewardID() const { return m_RewardID; }
    AdSize adSize() const { return m_AdSize; }
    void SetAdSize(AdSize size) { m_AdSize = size; }
    AdPosition adPosition() const { return m_AdPosition; }
    void SetAdPosition(AdPosition position) { m_AdPosition = position; }
    AdGrid adCustomGrid() const { return m_AdCustomGrid; }
    void SetAdCustomGrid(AdGrid grid) { m_AdCustomGrid = grid; }
    const std::string& adSceneId() const { return m_AdSceneId; }
    // Takes the scene id that ad_scene_config gives for the tag, or else the tag itself.
    void SetAdSceneId(const std::string& tag);
    void SetAdTag(const std::string& tag) { m_AdLogger.adTag = tag; }
    Handle<IAdInterfaceEventListener> adEventListener() const { return m_EventListener; }
    void SetAdEventListener(Handle<IAdInterfaceEventListener> listener);
    // What the network told of the ad that closed last.
    const std::optional<AdEventArgs>& adEventArgs() const { return m_AdEventArgs; }

    const HandlerList& GetHandlerList() const { return m_AdHandler; }
    // The cheapest of that network, or null.
    std::shared_ptr<AdHandler> GetAdHandlerByPlatform(const std::string& platform) const;
    // Interstitials aren't ready while AdsAnalysisMgr holds them back.
    bool isAdReady() const;
    bool isAdStateReady() const { return isAdReady(); }
    bool CheckIsAdReady(const std::string& platform) const;
    // Raises On_AdStateUpdateEvent if the readiness has changed.
    void CheckAdState();

    virtual bool ShowAd(const std::string& /*rewardID*/) { return false; }
    virtual void PreLoadAd() {}
    virtual void SyncAdPosition() {}
    virtual void HideAd() {}
    virtual void ShowSplashAD();

    // For its handlers.
    virtual void OnAdLoad(const TDAdConfig& row);
    virtual void OnAdLoadFailed();
    void OnAdRequest(const TDAdConfig& /*row*/) const {}
    void OnAdOpen() const;
    void OnAdClose(const TDAdConfig& row);
    void OnAdClick() const;
    void OnAdReward();
    void OnOffwallClose(const std::string& id, double count) const;

    Signal<bool> On_AdStateUpdateEvent;

protected:
    virtual bool isLogEnable() const { return true; }
    virtual void InitInterfaceView() {}
    virtual void BeforeAdHandlerInit() {}
    virtual void AfterAdHandlerInit() {}
    virtual void ProcessNewAdHandler(const std::shared_ptr<AdHandler>& /*handler*/) {}

    HandlerList m_AdHandler;
    std::string m_RewardID;
    bool m_IsShowing = false;
    bool m_HasReward = false;

private:
    std::string m_AdInterfaceName;
    int m_AdType = 0;
    std::string m_AdSceneId;
    AdSize m_AdSize;
    AdPosition m_AdPosition = AdPosition::Top;
    AdGrid m_AdCustomGrid;
    AdEventLogger m_AdLogger{AdType::Banner};
    Handle<IAdInterfaceEventListener> m_EventListener;
    std::optional<AdEventArgs> m_AdEventArgs;
    bool m_PreAdState = false;
};

}  // namespace Pellam
