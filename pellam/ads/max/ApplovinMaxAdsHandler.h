#pragma once

#include <string>

#include "pellam/kernel/Timer.h"
#include "platform/ads/AdMediator.h"

namespace Pellam {

class TDAdConfigApplovinMax;

// Stands for one ad unit of the mediation SDK: it hears the unit's callbacks, and reports each to analytics.
class ApplovinMaxAdsHandler : public Base::Tracked {
public:
    // The "type" parameter of the ad events.
    enum class AdTypeForMax { Banner, Inter, Reward };

    // The codes of the SDK itself, and of the network that filled an ad.
    static std::string GetSdkName();
    static std::string GetMSdkName(const std::string& networkName);

    Platform::AdFormat format() const;

protected:
    explicit ApplovinMaxAdsHandler(AdTypeForMax type) : m_Type(type) {}

    void Subscribe(const TDAdConfigApplovinMax& row);
    // For the events of this unit only. As it stands, it sends the analytics of the event.
    virtual void OnAdEvent(const Platform::AdEvent& event);
    // Sends "s_ads_<kind>_<step>".
    void ReportStep(std::string_view step) const;
    std::string typeText() const { return Base::ToString(m_Type); }

    const AdTypeForMax m_Type;
    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";

private:
    void ReportFill(const Platform::AdInfo& ad) const;
    void ReportImpression(const Platform::AdInfo& ad) const;
};

// The SDK loads and refreshes a banner by itself.
class ApplovinMaxBannerAdsHandler final : public ApplovinMaxAdsHandler {
public:
    ApplovinMaxBannerAdsHandler() : ApplovinMaxAdsHandler(AdTypeForMax::Banner) {}

    void InitializeBannerAds(const TDAdConfigApplovinMax& row);
};

// Keeps a full-screen ad loaded: it loads again after each show, and retries a failed load after 2, 4 ... 64 s.
class ApplovinMaxFullScreenAdsHandler : public ApplovinMaxAdsHandler {
public:
    // The callbacks of the next show. An interstitial succeeds when it is displayed, a video when it rewards.
    void SetCb(Run<> onSuccess, Run<> onShowFailed);

protected:
    using ApplovinMaxAdsHandler::ApplovinMaxAdsHandler;

    void Initialize(const TDAdConfigApplovinMax& row);
    void Load();

private:
    void OnAdEvent(const Platform::AdEvent& event) override;
    void ReportAndLoad(std::string_view step);
    void ScheduleRetry();
    void LogEvent(const Platform::AdEvent& event) const;
    void LogLine(const std::string& text) const;

    Run<> m_SuccessCb;
    Run<> m_ShowFailedCb;
    int m_RetryAttempt = 0;
    int m_TimerId = Timer::kNone;
};

class ApplovinMaxInterstitialAdsHandler final : public ApplovinMaxFullScreenAdsHandler {
public:
    ApplovinMaxInterstitialAdsHandler() : ApplovinMaxFullScreenAdsHandler(AdTypeForMax::Inter) {}

    void InitializeInterstitialAds(const TDAdConfigApplovinMax& row) { Initialize(row); }
    void LoadInterstitial() { Load(); }
};

class ApplovinMaxRewardedAdsHandler final : public ApplovinMaxFullScreenAdsHandler {
public:
    ApplovinMaxRewardedAdsHandler() : ApplovinMaxFullScreenAdsHandler(AdTypeForMax::Reward) {}

    void InitializeRewardedAds(const TDAdConfigApplovinMax& row) { Initialize(row); }
    void LoadRewardedAd() { Load(); }
};

}  // namespace Pellam
