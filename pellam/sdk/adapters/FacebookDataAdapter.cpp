#include "pellam/sdk/adapters/FacebookDataAdapter.h"

#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "platform/social/SocialNetwork.h"

namespace Pellam {
namespace {

using Platform::SocialNetwork;

constexpr const char* kLabelKey = "fb_description";
constexpr const char* kLevelKey = "fb_level";

void Send(const std::string& eventID, const ObjectMap& map, float value = 1) {
    SocialNetwork::Get().LogEvent(eventID, value, ToEventParams(&map));
}

void SendIfStarted(const std::string& eventID, const ObjectMap& map, float value = 1) {
    if (SocialNetwork::Get().IsStarted()) Send(eventID, map, value);
}

}  // namespace

bool FacebookDataAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    if (!SocialNetwork::Get().IsStarted()) SocialNetwork::Get().Start({});
    return true;
}

void FacebookDataAdapter::LevelBegin(const std::string& levelID) {
    Send(DataAnalysisDefine::EVENTID_STARTLEVEL, {{kLevelKey, levelID}});
}

void FacebookDataAdapter::LevelComplate(const std::string& levelID) {
    Send(DataAnalysisDefine::EVENTID_OVERLEVEL, {{kLevelKey, levelID}});
}

void FacebookDataAdapter::LevelFailed(const std::string& levelID, const std::string& reason) {
    Send(DataAnalysisDefine::EVENTID_DYING, {{kLevelKey, levelID}, {kLabelKey, reason}});
}

void FacebookDataAdapter::CustomEvent(const std::string& eventID, const Arg& label) {
    SendIfStarted(eventID, label.IsNull() ? ObjectMap{} : ObjectMap{{kLabelKey, label}});
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           TextMap* map) {
    ObjectMap sent;
    if (!label.empty()) sent.Set(kLabelKey, label);
    for (const auto& [key, text] : ToObjectMap(map)) sent.Set(key, text);
    SendIfStarted(eventID, sent, value);
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           ObjectMap* map) {
    if (!SocialNetwork::Get().IsStarted()) return;
    ObjectMap own;
    ObjectMap& sent = map ? *map : own;
    if (!label.empty()) sent.AddIfMissing(kLabelKey, label);
    Send(eventID, sent, value);
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const TextMap* map) {
    SendIfStarted(eventID, ToObjectMap(map));
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const ObjectMap* map) {
    if (map) SendIfStarted(eventID, *map);
}

}  // namespace Pellam
