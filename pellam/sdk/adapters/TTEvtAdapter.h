#pragma once

#include <map>

#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"

namespace Pellam {

// The older road to the AppLog service. It no longer sends or asks for anything, but still keeps the A/B values
// that are handed to it.
class TTEventSender {
public:
    // Takes keys and values in turn, all joined by "=". Only the first text that can be read counts.
    static void abConfsCallback(const std::string& resultStr);
    static std::string GetABTestConf(const std::string& keyName, const std::string& defaultVal);
    static void GetABTestConfs() {}
    static void TTEventSendV3(const std::string& /*eventName*/, const TextMap* /*map*/) {}

private:
    static inline bool s_HasFetchRevavIos = false;
    static inline std::map<std::string, std::string> s_ABConfDic;
};

// Hands the hub's events to TTEventSender, as text.
class TTEvtAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    std::string Platform() const override { return "tea"; }
    void CustomEvent(const std::string& eventID, const Arg& label) override;
    void CustomEventDic(const std::string& eventID, const TextMap* map) override;
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;
};

}  // namespace Pellam
