#pragma once

#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"

namespace Pellam {

// Turns the hub's events into app events of the social network. Until that SDK has started, all but the three
// level events are dropped.
class FacebookDataAdapter : public ISDKAdapter, public IDataAnalysisAdapter {
public:
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    std::string Platform() const override { return "facebook"; }
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void CustomEvent(const std::string& eventID, const Arg& label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, TextMap* map) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ObjectMap* map) override;
    void CustomEventDic(const std::string& eventID, const TextMap* map) override;
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;
};

}  // namespace Pellam
