#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/EventParams.h"
#include "platform/Service.h"

namespace Engine {
class SceneObject;
}

// The analytics SDKs that the framework's adapters talk to. Their stand-ins write to the journal.
namespace Platform {

// Tells where an install came from, and takes the events that marketing pays by.
class AttributionTracker : public Service<AttributionTracker> {
public:
    struct Options {
        bool isDebug = false;
        bool collectImei = false;
        bool collectOaid = false;
        bool collectAndroidId = false;
        int minSecondsBetweenSessions = 0;
    };

    enum class Notice { ConversionData, ConversionFailed, AppOpened, AppOpenFailed, StoreLink };
    // Runs on the main thread. The text is a JSON object, an error or a link, as the notice implies.
    using Listener = std::function<void(Notice notice, const std::string& text)>;

    static std::unique_ptr<AttributionTracker> CreateStandIn();

    virtual void Prepare(const Options& options, const std::string& developerKey, const std::string& appId,
                         Listener listener) = 0;
    // The answer comes to the listener after Start.
    virtual void RequestConversionData() = 0;
    virtual void Start() = 0;
    virtual void SetCustomerId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const TextParams& params) = 0;
    // The SDK's own log, which speaks only in debug mode.
    virtual void Trace(const std::string& origin, const std::string& text) = 0;
};

// Takes events with properties, and can time them.
class EventTracker : public Service<EventTracker> {
public:
    static std::unique_ptr<EventTracker> CreateStandIn();

    // The host lasts for the run, and takes the component through which the SDK follows the app's life.
    virtual void Start(Engine::SceneObject& host, const std::string& appId, const std::string& serverUrl) = 0;
    virtual void Track(const std::string& name, const EventParams& properties) = 0;
    // The next event of that name carries the time since this call.
    virtual void StartTiming(const std::string& name) = 0;
};

// Counts sessions, crashes and labelled events.
class SessionTracker : public Service<SessionTracker> {
public:
    static std::unique_ptr<SessionTracker> CreateStandIn();

    virtual void StartSession(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetCrashReports(bool isOn) = 0;
    virtual void Track(const std::string& name) = 0;
    virtual void Track(const std::string& name, const std::string& label, const EventParams& params) = 0;
};

}  // namespace Platform
