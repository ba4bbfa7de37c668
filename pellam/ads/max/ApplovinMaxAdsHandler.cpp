/*
 * Follows each MAX ad unit through its life and turns the mediator's signals into analytics
 * events, callbacks and new loads. Subscribe fixes the unit id and passes on only that unit's
 * events. A full-screen unit then runs in a loop: Load asks for an ad, a failed load is retried
 * after a growing pause, and an ad that was hidden or failed to display is followed by the next
 * load. Signals that the full-screen handler doesn't finish itself go on to the base handler,
 * which reports them. SetCb must come before the showing whose outcome it is to hear.
 */
#include "pellam/ads/max/ApplovinMaxAdsHandler.h"

#include "base/Console.h"
#include "base/Text.h"
#include "pellam/ads/max/ADs.h"
#include "pellam/ads/max/ApplovinMaxAdsMgr.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/remote/FirebaseMgr.h"
#include "pellam/tables/AdTables.h"

namespace Pellam {
namespace {

using Platform::AdEvent;
using Platform::AdFormat;
using Platform::AdInfo;
using Platform::AdMediator;
using Platform::AdSignal;

// Revenue comes per impression and eCPM is per thousand impressions, so 0.002 becomes 2.
constexpr double kImpressionsPerEcpm = 1000;
// Caps the pause between retries at 2 to the power of 6, which is 64 seconds.
constexpr int kLongestRetryExponent = 6;

// What one ad type is called towards the mediator and in event names. The table below is indexed
// by the enum's value, so its rows must keep the enum's order.
struct Kind {
    AdFormat format;
    const char* name;
};
// By AdTypeForMax.
constexpr Kind kKinds[] = {
    {AdFormat::Banner, "banner"}, {AdFormat::Interstitial, "inter"}, {AdFormat::Rewarded, "reward"}};

// A negative revenue is reported as 0.
std::string EcpmOf(const AdInfo& ad) { return Base::ToString(std::max(0.0, ad.revenue * kImpressionsPerEcpm)); }

// For a network with "applovin" anywhere in its name, in whatever letter case, the MAX unit id
// stands in for the network's own placement. The result refers into `ad` and mustn't outlive it.
const std::string& PlacementIdOf(const AdInfo& ad) {
    return Base::Contains(Base::ToLower(ad.networkName), ADs::AD_SDK_APPLOVIN) ? ad.unitId : ad.networkPlacement;
}

std::string_view LogLabelOf(AdSignal signal) {
    switch (signal) {
        case AdSignal::Loaded: return "Loaded";
        case AdSignal::LoadFailed: return "LoadFailed";
        case AdSignal::Displayed: return "Displayed";
        case AdSignal::DisplayFailed: return "FailedToDisplay";
        case AdSignal::Clicked: return "Clicked";
        case AdSignal::RevenuePaid: return "RevenuePaid";
        case AdSignal::Rewarded: return "ReceivedReward";
        case AdSignal::Hidden: return "Hidden";
        // Signals without a label, such as Expanded, are logged with empty brackets.
        default: return {};
    }
}

}  // namespace

// The code of the mediation layer, which is the same for all ads. GetMSdkName gives that of the
// network which filled the ad.
std::string ApplovinMaxAdsHandler::GetSdkName() { return ADs::TransSdkName(ADs::AD_SDK_APPLOVIN_MAX); }

std::string ApplovinMaxAdsHandler::GetMSdkName(const std::string& networkName) {
    // The table holds lower-case names and compares exactly, so "AdMob" has to become "admob" to
    // give "2".
    return ADs::TransSdkName(Base::ToLower(networkName));
}

AdFormat ApplovinMaxAdsHandler::format() const { return kKinds[static_cast<int>(m_Type)].format; }

void ApplovinMaxAdsHandler::Subscribe(const TDAdConfigApplovinMax& row) {
    // Set before subscribing, because the filter below compares each event with it.
    m_AdUnitId = row.unitIDAndroid();
    AdMediator::Get().Subscribe(format(), Run<const AdEvent&>(this, [this](const AdEvent& event) {
                                    // The subscription is for a whole format, so events of other
                                    // units of the same format arrive here too and are dropped.
                                    if (event.unitId == m_AdUnitId) OnAdEvent(event);
                                }));
}

// The reports common to all ad types. The full-screen handler calls this for the signals that it
// doesn't finish itself.
void ApplovinMaxAdsHandler::OnAdEvent(const AdEvent& event) {
    switch (event.signal) {
        case AdSignal::Loaded: ReportFill(event.ad); return ReportStep("fill");
        case AdSignal::LoadFailed:
            DataAnalysisMgr::S()->CustomEventDic(
                "ad_load_failed",
                {{"type", typeText()}, {"ad_unitId", event.unitId}, {"error_code", ToString(event.error.code)}});
            return ReportStep("load_failed");
        case AdSignal::RevenuePaid: ReportImpression(event.ad); return ReportStep("imp");
        case AdSignal::Clicked: return ReportStep("displayed_click");
        case AdSignal::Expanded: return ReportStep("expanded");
        case AdSignal::Collapsed: return ReportStep("collapsed");
        default: return;
    }
}

void ApplovinMaxAdsHandler::ReportStep(std::string_view step) const {
    // A loaded interstitial, for example, gives "s_ads_inter_fill".
    DataAnalysisMgr::S()->CustomEvent(Format("s_ads_{0}_{1}", kKinds[static_cast<int>(m_Type)].name, step));
}

void ApplovinMaxAdsHandler::ReportFill(const AdInfo& ad) const {
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_fill", {{"type", typeText()},
                                                          {"m_ecpm", EcpmOf(ad)},
                                                          {"sdk_name", GetSdkName()},
                                                          {"m_sdk_name", GetMSdkName(ad.networkName)},
                                                          {"m_pid", PlacementIdOf(ad)}});
}

// Sends two events for one paid impression. The first has the same eCPM and the same placement
// under two keys each, while sdk_name and m_sdk_name differ: the mediation layer and the network.
void ApplovinMaxAdsHandler::ReportImpression(const AdInfo& ad) const {
    FirebaseMgr::S()->CustomEventWithStruct(DataAnalysisDefine::W_AD_IMP, {{"type", typeText()},
                                                                           {"ecpm", EcpmOf(ad)},
                                                                           {"m_ecpm", EcpmOf(ad)},
                                                                           {"sdk_name", GetSdkName()},
                                                                           {"m_sdk_name", GetMSdkName(ad.networkName)},
                                                                           {"pid", PlacementIdOf(ad)},
                                                                           {"m_pid", PlacementIdOf(ad)}});
    // This value is the plain revenue of the one impression: 0.002 here where the event above says
    // 2.
    FirebaseMgr::S()->CustomEventWithStruct("Ad_Impression_Revenue", {{"value", Base::ToString(ad.revenue)},
                                                                      {"currency", "USD"},
                                                                      {"adNetwork", ad.networkName},
                                                                      {"adFormat", ad.format}});
}

void ApplovinMaxBannerAdsHandler::InitializeBannerAds(const TDAdConfigApplovinMax& row) {
    constexpr Color kBackground{1, 1, 1, 0.2f};
    // Comes first because it fills in m_AdUnitId, and so that events from the banner's creation
    // already have a listener.
    Subscribe(row);
    AdMediator::Get().CreateBanner(m_AdUnitId, Platform::BannerPosition::BottomCenter, kBackground);
}

// Replaces both callbacks. They aren't cleared after use, so they stay in place until the next
// call.
void ApplovinMaxFullScreenAdsHandler::SetCb(Run<> onSuccess, Run<> onShowFailed) {
    m_SuccessCb = std::move(onSuccess);
    m_ShowFailedCb = std::move(onShowFailed);
}

void ApplovinMaxFullScreenAdsHandler::Initialize(const TDAdConfigApplovinMax& row) {
    // Load needs the unit id that this sets, and its answer needs the subscription.
    Subscribe(row);
    LogLine("[Initialize]:" + m_AdUnitId);
    Load();
}

// Used for the first load, for retries and after each finished showing. The request is reported
// once the mediator has been asked, whatever comes of it.
void ApplovinMaxFullScreenAdsHandler::Load() {
    AdMediator::Get().Load(format(), m_AdUnitId);
    LogLine("[Loading] adUnitId:" + m_AdUnitId);
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_request", {{"type", typeText()}});
    ReportStep("request");
}

void ApplovinMaxFullScreenAdsHandler::OnAdEvent(const AdEvent& event) {
    LogEvent(event);
    switch (event.signal) {
        case AdSignal::Loaded:
            // An ad is there, so a waiting retry is dropped and the next failure starts again from
            // the shortest pause. The id must be cleared as well, or ScheduleRetry would take the
            // cancelled timer for a running one.
            Timer::CancelAndClear(m_TimerId);
            m_RetryAttempt = 0;
            break;
        case AdSignal::LoadFailed: ScheduleRetry(); break;
        case AdSignal::Displayed:
            // An interstitial has succeeded once it is on screen. A rewarded video has to wait for
            // the Rewarded signal.
            if (m_Type == AdTypeForMax::Inter) m_SuccessCb();
            return ReportStep("displayed");
        case AdSignal::DisplayFailed:
            // Whatever the caller's callback does, the unit must load again.
            Base::Guarded(m_ShowFailedCb);
            DataAnalysisMgr::S()->CustomEventDic("ad_show_failed", {{"type", typeText()},
                                                                    {"ad_unitId", event.ad.unitId},
                                                                    {"network_name", event.ad.networkName},
                                                                    {"error_code", ToString(event.error.code)}});
            return ReportAndLoad("displayed_failed");
        case AdSignal::Rewarded:
            // Nor may a listener's failure cost the player the reward.
            Events::SendGuarded(AdEcpmEvent{event.ad.revenue * kImpressionsPerEcpm});
            // The only place where a rewarded video's success callback runs; a video closed early
            // brings just Hidden.
            m_SuccessCb();
            return ReportStep("received");
        // The shown ad is used up, so the next one is requested now to be ready in time.
        case AdSignal::Hidden: return ReportAndLoad("hidden");
        default: break;
    }
    // Reached by Loaded and LoadFailed after their handling above, and by signals without a case
    // here, such as RevenuePaid and Clicked. The cases that return have made their own report.
    ApplovinMaxAdsHandler::OnAdEvent(event);
}

// Loading sends events too, and the two kinds have always sent them in different orders.
void ApplovinMaxFullScreenAdsHandler::ReportAndLoad(std::string_view step) {
    // After closing, an interstitial sends "s_ads_inter_request" and then "s_ads_inter_hidden",
    // while a rewarded video sends "s_ads_reward_hidden" and then "s_ads_reward_request".
    if (m_Type == AdTypeForMax::Inter) Load();
    ReportStep(step);
    if (m_Type == AdTypeForMax::Reward) Load();
}

void ApplovinMaxFullScreenAdsHandler::ScheduleRetry() {
    // Successive failures wait 2, 4, 8, 16, 32 and 64 seconds, and then 64 each time until a load
    // succeeds.
    m_RetryAttempt = std::min(m_RetryAttempt + 1, kLongestRetryExponent);
    // One timer at a time: a failure that arrives while a retry is waiting raises the count but
    // starts no second load.
    if (m_TimerId != Timer::kNone) return;
    const auto retry = [this](int) {
        // Cleared before loading, so that a failure reported from within Load can schedule the
        // next retry.
        m_TimerId = Timer::kNone;
        Load();
    };
    m_TimerId = Timer::S()->Post2Really({this, retry}, static_cast<float>(1 << m_RetryAttempt));
}

void ApplovinMaxFullScreenAdsHandler::LogEvent(const AdEvent& event) const {
    const AdInfo& ad = event.ad;
    std::string line = Format("[{0}]    adUnitId:{1}", LogLabelOf(event.signal), event.unitId);
    if (event.signal == AdSignal::DisplayFailed) line += "    NetworkName:" + ad.networkName;
    // A failure is described by its error and every other signal by its ad. The network's name is
    // added only for a failed display.
    if (event.signal == AdSignal::DisplayFailed || event.signal == AdSignal::LoadFailed) {
        line += Format("    errorCode:{0}    msg:{1}    failInfo:{2}", ToString(event.error.code), event.error.message,
                       event.error.loadFailureInfo);
    } else {
        line += Format("    AdFormat:{0}    AdUnitIdentifier:{1}    CreativeIdentifier:{2}    NetworkName:{3}",
                       ad.format, ad.unitId, ad.creativeId, ad.networkName);
        line += Format("    NetworkPlacement:{0}    Placement:{1}    Revenue:{2}    RevenuePrecision:{3}",
                       ad.networkPlacement, ad.placement, ad.revenue, ad.revenuePrecision);
    }
    LogLine(line);
}

void ApplovinMaxFullScreenAdsHandler::LogLine(const std::string& text) const {
    // An interstitial's lines begin with "AppLovin-interAd", so the log can be searched by ad
    // type.
    ApplovinMaxAdsTool::S()->LogInfo(Format("AppLovin-{0}Ad {1}", kKinds[static_cast<int>(m_Type)].name, text));
}

}  // namespace Pellam
