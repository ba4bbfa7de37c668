#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pellam/Common.h"
#include "pellam/sdk/analytics/ParamMap.h"

namespace Pellam {

// One analytics service. An operation that the service has no use for does nothing. A label or a map may be null.
class IDataAnalysisAdapter {
public:
    using EventIDs = std::vector<std::string>;

    virtual ~IDataAnalysisAdapter() = default;

    // The service's short name.
    virtual std::string Platform() const = 0;

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus() {}
    virtual void LevelBegin(const std::string& /*levelID*/) {}
    virtual void LevelComplate(const std::string& /*levelID*/) {}
    virtual void LevelFailed(const std::string& /*levelID*/, const std::string& /*reason*/) {}
    virtual void CustomEvent(const std::string& /*eventID*/, const Arg& /*label*/) {}
    // These two may add the value and the label to the caller's map.
    virtual void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string& /*label*/,
                                  TextMap* /*map*/) {}
    virtual void CustomValueEvent(const std::string& /*eventID*/, float /*value*/, const std::string& /*label*/,
                                  ObjectMap* /*map*/) {}
    virtual void CustomEventDurationStart(const std::string& /*eventID*/) {}
    virtual void CustomEventDuration(const std::string& /*eventID*/, std::int64_t /*duration*/) {}
    virtual void CustomEventMapValue(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void CustomEventMapSend(const std::string& /*eventID*/) {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void CustomEventDic(const std::string& /*eventID*/, const TextMap* /*map*/) {}
    virtual void CustomEventDic(const std::string& /*eventID*/, const ObjectMap* /*map*/) {}
    virtual void CheckRemoteConfig() {}
    virtual void AddIgnoreEvent(const std::string& /*adapterClassName*/, const EventIDs& /*eventIDs*/) {}
    virtual void AddWhiteListEvent(const std::string& /*adapterClassName*/, const EventIDs& /*eventIDs*/) {}
};

}  // namespace Pellam
