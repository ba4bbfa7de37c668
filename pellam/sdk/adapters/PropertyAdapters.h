#pragma once

#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/analytics/IDataAnalysisAdapter.h"

namespace Pellam {

// An adapter for a service that takes every event as a name with properties. A subclass sends the object map; a
// label, or the lack of one, becomes a property, and a text map is copied.
class AbstractPropertyAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    void CustomEvent(const std::string& eventID, const Arg& label) override;
    void CustomEventDic(const std::string& eventID, const TextMap* map) override;
};

// Refuses to start without an app id.
class ThinkingDataAdapter : public AbstractPropertyAdapter {
public:
    using AbstractPropertyAdapter::CustomEventDic;

    std::string Platform() const override { return "thinkingdata"; }
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;
    void CustomEventDurationStart(const std::string& eventID) override;
    // The SDK measures the duration itself.
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

// This service has labels of its own.
class TalkingDataAdapter : public AbstractPropertyAdapter {
public:
    using AbstractPropertyAdapter::CustomEventDic;

    std::string Platform() const override { return "talkingData"; }
    void CustomEvent(const std::string& eventID, const Arg& label) override;
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

// Refuses to start without an app id.
class RangersAdapter : public AbstractPropertyAdapter {
public:
    using AbstractPropertyAdapter::CustomEventDic;

    std::string Platform() const override { return "rangers"; }
    void CustomEventDic(const std::string& eventID, const ObjectMap* map) override;

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Pellam
