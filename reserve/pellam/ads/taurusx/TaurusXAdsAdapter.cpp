/*
 * Starts the ad exchange and makes its handlers for the generic model. Apart from those handlers,
 * a tracker watches the exchange's events and sends the price of an ad once it has earned.
 */
#include "reserve/pellam/ads/taurusx/TaurusXAdsAdapter.h"

#include "base/Console.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/SDKConfig.h"
#include "reserve/pellam/ads/taurusx/TaurusXAdHandlers.h"

namespace Pellam {
namespace {

using Platform::ExchangeSignal;

void ReportEcpm(const Platform::LineItem& item) {
    // These two are mediators themselves; what counts is the price of their own winner.
    const bool isMediator = item.network == "AppLovin_Max" || item.network == "TradPlus";
    // A mediator with an eCPM of 12 and a secondary of 7 reports 7, and without a secondary it
    // reports 0. Other networks report their own eCPM.
    const float ecpm = isMediator ? item.secondaryEcpm.value_or(0) : item.ecpm;
    Base::Console::Info(Format("Line item of {0}: eCPM {1}, secondary {2}, reported {3}", item.network, item.ecpm,
                               item.secondaryEcpm.value_or(0), ecpm));
    Events::Send(AdEcpmEvent{ecpm});
}

void Track(const Platform::ExchangeEvent& event) {
    if (event.signal == ExchangeSignal::VideoStarted) Base::Console::Info("ecpm打点：当前处于OnVideoStarted");
    if (event.signal == ExchangeSignal::VideoCompleted) Base::Console::Info("ecpm打点：当前处于OnVideoCompleted");
    if (event.signal == ExchangeSignal::Rewarded) Base::Console::Info("ecpm打点：当前处于OnRewarded");

    const bool isVideo = event.lineItem.kind == Platform::ExchangeAdKind::RewardedVideo;
    // One signal is chosen for each kind, so a rewarded video that is rewarded and then closed is
    // reported once, and one closed without a reward isn't reported.
    if (event.signal == (isVideo ? ExchangeSignal::Rewarded : ExchangeSignal::Closed)) ReportEcpm(event.lineItem);
}

}  // namespace

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateBannerHandler() {
    // The handler starts without an ad object; its first preload with a unit ID creates one. The
    // mix and full-screen handlers below likewise wait for a preload.
    return std::make_shared<TaurusXAdBannerHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateInterstitialHandler() {
    return std::make_shared<TaurusXAdInterstitialHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateRewardVideoHandler() {
    return std::make_shared<TaurusXAdRewardedVideoHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixViewHandler() {
    return std::make_shared<TaurusXAdMixViewHandler>();
}

std::shared_ptr<AdHandler> TaurusXAdsAdapter::CreateMixFullScreenHandler() {
    return std::make_shared<TaurusXAdMixFullScreenHandler>();
}

bool TaurusXAdsAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const std::string& appId = ConfigAs<TaurusXAdsConfig>(adapterConfig).appIDAndroid;
    Platform::AdExchange& exchange = Platform::AdExchange::Get();
    exchange.SetLogging(true);
    // Set before Start, as are logging and consent, so that they already hold when the exchange
    // begins its work.
    exchange.SetTracker(&Track);
    exchange.SetConsent(true);
    exchange.Start(appId);
    return true;
}

}  // namespace Pellam
