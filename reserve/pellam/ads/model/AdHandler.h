#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "pellam/ads/AdDefine.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/analytics/ParamMap.h"

namespace Pellam {

class AdInterface;
class IAdAdapter;
class TDAdConfig;

// What a network tells of an ad that has closed.
struct AdEventArgs {
    std::string transactionId;
};

// Drives one ad unit of one network. It keeps the unit's state, leaves loading and showing to the hooks of a
// network's subclass, and passes what the network reports on to its ad interface. After a failed load it pauses,
// and then may be loaded again. It must be held by a shared_ptr. Main thread only, unless stated.
class AdHandler : public std::enable_shared_from_this<AdHandler> {
public:
    using Config = std::shared_ptr<const TDAdConfig>;

    // Whether a network is in trouble with one type of ad; all those units share it.
    class PlatformAdHandlerState : public Base::Tracked {
    public:
        static PlatformAdHandlerState& GetAdHandlerState(const TDAdConfig& row);

        bool isEnable() const { return m_IsEnable; }
        // For 35 s. A pause that is running isn't extended.
        void Pause();
        void OnResumeTick(int /*tick*/) { m_IsEnable = true; }

    private:
        bool m_IsEnable = true;
    };

    AdHandler();
    virtual ~AdHandler() = default;

    // The price by which units are ranked.
    int ecpm() const;
    AdState adState() const { return m_AdState; }
    const Config& adConfig() const { return m_Config; }
    const std::shared_ptr<IAdAdapter>& adAdapter() const { return m_Adapter; }
    bool isAdPlatformEnable() const { return !m_PlatformAdHandlerState || m_PlatformAdHandlerState->isEnable(); }
    // Of its last close, for the handlers that keep them.
    const std::optional<AdEventArgs>& adEventArgs() const { return m_AdEventArgs; }

    virtual bool isAdHandleEnable() const { return true; }
    virtual bool isAdReady() const { return false; }
    virtual bool isInstanceAd() const { return false; }
    // The failure pause in seconds, once the unit has loaded at least once.
    virtual int failedWaitDuration() const { return 10; }
    virtual int failedWaitAddOffset() const { return 3; }
    // Whether the unit also pauses after each show.
    virtual bool isFrquencyControl() const { return false; }

    virtual void SetAdConfig(Config config);
    void BindAdapter(std::shared_ptr<IAdAdapter> adapter) { m_Adapter = std::move(adapter); }
    void SetAdInterface(Handle<AdInterface> adInterface) { m_AdInterface = adInterface; }

    virtual bool ShowAd() { return false; }
    virtual bool PreLoadAd() { return false; }
    virtual void RefreshAd() {}
    virtual void HideAd() {}
    virtual void SyncAdPosition() {}
    // Starts the failure pause afresh.
    void SetAdStateFailed();
    // Ends it.
    void ResetAdState(int tick);

    // For the network's callbacks. These three may be called on any thread, and take effect on the main thread in
    // the order they came.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdClosed();

    void HandleOnAdOpened() const;
    virtual void HandleOnAdClick();
    void HandleOnAdRewarded() const;
    void HandleOnOffwallBack(const std::string& id, double count) const;
    void HandleOnAdLeftApplication() const {}

protected:
    // The hooks of a network. The first three say whether they got under way.
    virtual bool DoPreLoadAd() { return false; }
    virtual bool DoShowAd() { return false; }
    virtual bool DoRefreshAd() { return false; }
    virtual void DoHideAd() {}
    // After a failed load and after a close.
    virtual void DoCleanAd() {}

    // From any thread: runs the action on the main thread, in turn with the unit's load, failure and close.
    void PostInOrder(Run<> action);
    // These run the hook, if the unit's state allows, and say whether it is then loading or showing.
    bool StartLoading(bool logSuccess);
    bool StartShowing();

    AdState m_AdState = AdState::NONE;
    Config m_Config;
    Handle<AdInterface> m_AdInterface;
    std::optional<AdEventArgs> m_AdEventArgs;
    // Further parameters of the "ADShow" event.
    TextMap m_AfDataDic;

private:
    void RunPosted();

    std::shared_ptr<IAdAdapter> m_Adapter;
    Handle<PlatformAdHandlerState> m_PlatformAdHandlerState;
    int m_ResetTimer = Timer::kNone;
    int m_FailedWaitDuration = 10;

    std::mutex m_PostedMutex;
    std::vector<Run<>> m_Posted;
};

// A banner's state is left to the network's subclass.
class AdBannerHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return 30; }
    int failedWaitAddOffset() const override { return 10; }
    bool ShowAd() override;
    bool PreLoadAd() override { return DoPreLoadAd(); }
    void RefreshAd() override;
    void HideAd() override;

protected:
    bool m_IsShowing = false;
};

class AdFullScreenHandler : public AdHandler {
public:
    int failedWaitDuration() const override { return 50; }
    int failedWaitAddOffset() const override { return 5; }
    bool ShowAd() override { return m_AdState == AdState::Loaded && StartShowing(); }
    bool PreLoadAd() override { return StartLoading(true); }
};

// An ad that the network draws natively, as a view or over the whole screen. The subclass keeps m_IsShowing.
class AdMixHandler : public AdHandler {
public:
    bool ShowAd() override { return StartShowing(); }
    bool PreLoadAd() override { return StartLoading(false); }
    void RefreshAd() override;
    void HideAd() override;

protected:
    bool m_IsShowing = false;
};

}  // namespace Pellam
