#include "pellam/sdk/adapters/AppsflyerDataAdapter.h"

#include "engine/app/App.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/AppsFlyerInstance.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "platform/analytics/Trackers.h"

namespace Pellam {
namespace {

using namespace DataAnalysisDefine;
using Platform::AttributionTracker;

constexpr const char* kLabelKey = "description";

void AddValueAndLabel(TextMap& map, const std::string& eventID, float value, const std::string& label) {
    map.AddIfMissing(eventID == W_AD_IMP ? AF_SDK_VALUE : "revenue", Base::ToString(value));
    if (!label.empty()) map.AddIfMissing(kLabelKey, label);
}

}  // namespace

bool AppsflyerDataAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto& config = ConfigAs<AppsflyerConfig>(adapterConfig);
    m_LstAFWhiteList = {AdLTV_OneDay_Top10Percent,
                        AdLTV_OneDay_Top20Percent,
                        AdLTV_OneDay_Top30Percent,
                        AdLTV_OneDay_Top40Percent,
                        AdLTV_OneDay_Top50Percent,
                        FirstDay_LevelEvents_ThirtyPercent,
                        FirstDay_LevelEvents_FortyPercent,
                        FirstDay_LevelEvents_ThirtyFivePercent,
                        FirstDay_RewardVideo_ThirtyPercent,
                        FirstDay_RewardVideo_FortyPercent,
                        FirstDay_RewardVideo_ThirtyFivePercent,
                        FirstDay_withdraw_success,
                        Daily_withdraw_success,
                        W_AD_IMP,
                        af_purchase,
                        af_app_opened,
                        Total_Ads_Revenue_001,
                        DAY1_RETENTION};

    const AttributionTracker::Options options{.isDebug = config.isDebugMode,
                                              .collectImei = true,
                                              .collectOaid = true,
                                              .collectAndroidId = true,
                                              .minSecondsBetweenSessions = 2};
    AttributionTracker& tracker = AttributionTracker::Get();
    tracker.Prepare(options, config.appKey, std::string(Engine::App::GetIdentifier()),
                    AppsFlyerInstance::S()->AsListener());
    tracker.RequestConversionData();
    tracker.Start();
    return true;
}

void AppsflyerDataAdapter::AddAfWhiteListEvent(const EventIDs& eventIDs) {
    m_LstAFWhiteList.insert(m_LstAFWhiteList.end(), eventIDs.begin(), eventIDs.end());
}

bool AppsflyerDataAdapter::IsWhiteEvt(const std::string& eventID) const {
    return std::ranges::count(m_LstAFWhiteList, eventID) > 0;
}

void AppsflyerDataAdapter::CustomEvent(const std::string& eventID, const Arg& label) {
    Send(eventID, label.IsNull() ? TextMap{} : TextMap{{kLabelKey, ParamText(label)}});
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            TextMap* map) {
    if (!IsWhiteEvt(eventID)) return;
    TextMap own;
    TextMap& sent = map ? *map : own;
    AddValueAndLabel(sent, eventID, value, label);
    Send(eventID, sent);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            ObjectMap* map) {
    TextMap sent;
    AddValueAndLabel(sent, eventID, value, label);
    for (const auto& [key, text] : ToTextMap(map)) sent.Set(key, text);
    Send(eventID, sent);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const TextMap* map) {
    if (map) Send(eventID, *map);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    if (map) Send(eventID, ToTextMap(map));
}

void AppsflyerDataAdapter::AddIgnoreEvent(const std::string&, const EventIDs&) {
    ThrowNotImplemented("AddIgnoreEvent");
}

void AppsflyerDataAdapter::AddWhiteListEvent(const std::string&, const EventIDs&) {
    ThrowNotImplemented("AddWhiteListEvent");
}

void AppsflyerDataAdapter::Send(const std::string& eventID, const TextMap& map) const {
    if (IsWhiteEvt(eventID)) AttributionTracker::Get().SendEvent(eventID, map.entries());
}

}  // namespace Pellam
