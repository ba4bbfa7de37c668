#pragma once

// Kept in reserve: a network of the multi-network ad model, which the game never sets up.

#include <memory>

#include "platform/ads/AdExchange.h"
#include "reserve/pellam/ads/model/AdHandler.h"

namespace Pellam {

// What the exchange's handlers have in common: one ad object, whose events go to the handler family `Family`.
template <class Family>
class TaurusXAdHandler : public Family {
public:
    bool isAdReady() const override { return m_Ad && m_Ad->IsReady(); }

protected:
    void CreateAd(Platform::ExchangeAdKind kind, const std::string& unitId);
    // Runs on whatever thread the SDK calls back on.
    virtual void OnAdEvent(const Platform::ExchangeEvent& event);

    std::unique_ptr<Platform::ExchangeAd> m_Ad;
};

class TaurusXAdBannerHandler final : public TaurusXAdHandler<AdBannerHandler> {
public:
    static float screenDensity();

    bool isAdReady() const override { return m_AdState != AdState::Failed; }
    void SyncAdPosition() override;
    // Clicks on a banner aren't counted.
    void HandleOnAdClick() override {}
    void DestryAD();
    std::string ToString() const;

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    bool DoRefreshAd() override;
    void DoHideAd() override;
};

// An interstitial or a video. Its ad object loads itself again after a close, but not after a failure.
class TaurusXAdFullScreenHandler : public TaurusXAdHandler<AdFullScreenHandler> {
public:
    // The SDK's word that the ad is ready is enough, whatever the state.
    bool ShowAd() override { return StartShowing(); }

protected:
    explicit TaurusXAdFullScreenHandler(Platform::ExchangeAdKind kind) : m_Kind(kind) {}

    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void OnAdEvent(const Platform::ExchangeEvent& event) override;

private:
    const Platform::ExchangeAdKind m_Kind;
    bool m_NeedsLoad = true;
};

class TaurusXAdInterstitialHandler final : public TaurusXAdFullScreenHandler {
public:
    TaurusXAdInterstitialHandler() : TaurusXAdFullScreenHandler(Platform::ExchangeAdKind::Interstitial) {}

    std::string ToString() const;
};

class TaurusXAdRewardedVideoHandler final : public TaurusXAdFullScreenHandler {
public:
    TaurusXAdRewardedVideoHandler() : TaurusXAdFullScreenHandler(Platform::ExchangeAdKind::RewardedVideo) {}

    std::string ToString() const;

private:
    bool DoPreLoadAd() override { return !isAdReady() && TaurusXAdFullScreenHandler::DoPreLoadAd(); }
    void OnAdEvent(const Platform::ExchangeEvent& event) override;
};

class TaurusXAdMixViewHandler final : public TaurusXAdHandler<AdMixHandler> {
public:
    void SyncAdPosition() override;
    void HandleOnAdClick() override;

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void DoHideAd() override;
    void DoCleanAd() override;
    void OnAdEvent(const Platform::ExchangeEvent& event) override;
};

class TaurusXAdMixFullScreenHandler final : public TaurusXAdHandler<AdMixHandler> {
public:
    void HandleOnAdClick() override;

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
    void OnAdEvent(const Platform::ExchangeEvent& event) override;
};

// Its row names a unit of the SDK's own settings. A splash ad loads as it shows.
class TaurusXAdSplashAdHandler final : public TaurusXAdHandler<AdFullScreenHandler> {
public:
    // Shows a splash ad the way the screen is held.
    static void ShowUpright(Platform::ExchangeAd& ad);

    bool isAdReady() const override { return true; }
    bool ShowAd() override { return StartShowing(); }

private:
    bool DoPreLoadAd() override;
    bool DoShowAd() override;
};

}  // namespace Pellam
