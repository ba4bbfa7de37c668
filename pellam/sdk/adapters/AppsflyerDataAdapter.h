#pragma once

#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"

namespace Pellam {

// Starts the attribution SDK, and sends it the events that marketing pays by. It drops every other event.
class AppsflyerDataAdapter : public ISDKAdapter, public IDataAnalysisAdapter {
public:
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void AddAfWhiteListEvent(const EventIDs& eventIDs);
    bool IsWhiteEvt(const std::string& eventID) const;

    std::string Platform() const override { return "appsflyer"; }
    void CustomEvent(const std::string& eventID, const Arg& label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, TextMap* map) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, ObjectMap* map) override;
    void CustomEventDic(const std::string& eventID, const TextMap* map) override;
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;
    // These two throw.
    void AddIgnoreEvent(const std::string& adapterClassName, const EventIDs& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName, const EventIDs& eventIDs) override;

private:
    void Send(const std::string& eventID, const TextMap& map) const;

    EventIDs m_LstAFWhiteList;
};

}  // namespace Pellam
