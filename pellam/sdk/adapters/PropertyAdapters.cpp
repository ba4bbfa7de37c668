/*
 * Translates the hub's event calls into the calls of three analytics services. DoAdapterInit
 * starts the service with the app id from its config, and the event methods then send through that
 * service's singleton. Labels and text maps are first turned into an object map by the base class,
 * except where TalkingData takes a label directly.
 */
#include "pellam/sdk/adapters/PropertyAdapters.h"

#include "engine/scene/SceneObject.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/RangersClient.h"
#include "platform/ads/AdExchange.h"
#include "platform/analytics/Trackers.h"

namespace Pellam {

using Platform::EventTracker;
using Platform::SessionTracker;

void AbstractPropertyAdapter::CustomEvent(const std::string& eventID, const Arg& label) {
    // A null label still gives one property, {"null": "null"}, while the label "gold" gives
    // {"label": "gold"}.
    const ObjectMap properties = label.IsNull() ? ObjectMap{{"null", "null"}} : ObjectMap{{"label", label}};
    CustomEventDic(eventID, &properties);
}

void AbstractPropertyAdapter::CustomEventDic(const std::string& eventID, const TextMap* map) {
    // The type of this copy picks the ObjectMap overload, which the subclass implements. Passing
    // the text map on would call this method again.
    const ObjectMap properties = ToObjectMap(map);
    CustomEventDic(eventID, &properties);
}

bool ThinkingDataAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto& config = ConfigAs<ThinkingDataConfig>(adapterConfig);
    if (config.appId.empty()) return false;
    const Handle<SceneObject> host = SceneObject::Create("ThinkingAnalyticsAPI");
    // The tracker is started on this object, so it has to outlast a change of scene.
    host->KeepAcrossScenes();
    EventTracker::Get().Start(*host, config.appId, config.serverUrl);
    return true;
}

void ThinkingDataAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    EventTracker::Get().Track(eventID, ToEventParams(map));
}

void ThinkingDataAdapter::CustomEventDurationStart(const std::string& eventID) {
    EventTracker::Get().StartTiming(eventID);
}

// Sends under the id that CustomEventDurationStart began to time, so both calls need the same id,
// in that order.
void ThinkingDataAdapter::CustomEventDuration(const std::string& eventID, std::int64_t /*duration*/) {
    EventTracker::Get().Track(eventID, {});
}

bool TalkingDataAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    SessionTracker::Get().StartSession(ConfigAs<TalkingDataConfig>(adapterConfig).appId, "GP");
    SessionTracker::Get().SetCrashReports(true);
    return true;
}

// With a null label the name goes out alone, without the "null" property of the base class.
void TalkingDataAdapter::CustomEvent(const std::string& eventID, const Arg& label) {
    if (label.IsNull()) return SessionTracker::Get().Track(eventID);
    SessionTracker::Get().Track(eventID, ParamText(label), {});
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    // A map comes without a label, so the fixed text "label" fills that argument.
    SessionTracker::Get().Track(eventID, "label", ToEventParams(map));
}

bool RangersAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto& config = ConfigAs<RangersConfig>(adapterConfig);
    if (config.appId.empty()) return false;
    // A channel in the config wins. The ad exchange is asked when it is empty.
    const std::string channel = config.channel.empty() ? Platform::AdExchange::Get().GetChannel() : config.channel;
    RangersClientMgr::S()->GetInstance().InitConf(config.appId, channel);
    return true;
}

void RangersAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    RangersClientMgr::S()->GetInstance().SendEvent(eventID, map);
}

}  // namespace Pellam
