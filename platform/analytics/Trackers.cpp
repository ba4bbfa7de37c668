/*
 * Turns calls to the attribution, event and session SDKs into journal records, with a service name
 * for each tracker. Only the attribution tracker answers: Prepare stores the listener, and
 * RequestConversionData queues a fixed reply to it, so Prepare has to come first. Trace is the
 * exception that writes to the console instead.
 */
#include "platform/analytics/Trackers.h"

#include "base/Console.h"
#include "platform/MainQueue.h"
#include "platform/analytics/Journal.h"

namespace Platform {
namespace {

// No campaign leads to a desktop build, so every install is organic.
class DesktopAttributionTracker final : public AttributionTracker {
public:
    // The unnamed parameter is the developer key, which is kept out of the record.
    void Prepare(const Options& options, const std::string&, const std::string& appId, Listener listener) override {
        m_IsDebug = options.isDebug;
        m_Listener = std::move(listener);
        Journal::Write(kService, "prepare",
                       {{"appId", appId},
                        {"debug", options.isDebug},
                        {"collectImei", options.collectImei},
                        {"collectOaid", options.collectOaid},
                        {"collectAndroidId", options.collectAndroidId},
                        {"minSecondsBetweenSessions", options.minSecondsBetweenSessions}});
    }

    void RequestConversionData() override {
        Journal::Write(kService, "requestConversionData");
        // The listener is copied at the time of the request, so the reply doesn't depend on this
        // object still being there. An empty listener would throw when called.
        RunOnMainThread([listener = m_Listener] { listener(Notice::ConversionData, R"({"af_status":"Organic"})"); });
    }

    void Start() override { Journal::Write(kService, "start"); }
    void SetCustomerId(const std::string& userId) override {
        Journal::Write(kService, "setCustomerId", {{"id", userId}});
    }

    void SendEvent(const std::string& name, const TextParams& params) override {
        // The journal takes typed values, so the texts are converted first.
        Journal::Write(kService, name, ToEventParams(params));
    }

    void Trace(const std::string& origin, const std::string& text) override {
        // The flag comes from Prepare, so nothing is traced before it.
        if (m_IsDebug) Base::Console::Info(origin + ": " + text);
    }

private:
    static constexpr std::string_view kService = "appsflyer";

    bool m_IsDebug = false;
    Listener m_Listener;
};

// Keeps no state: each call becomes one record, and properties are written just as they were
// given.
class DesktopEventTracker final : public EventTracker {
public:
    // Needs neither the host nor the two texts, and records only that tracking began.
    void Start(Engine::SceneObject&, const std::string&, const std::string&) override {
        Journal::Write(kService, "start");
    }
    void Track(const std::string& name, const EventParams& properties) override {
        Journal::Write(kService, name, properties);
    }
    // Records the request under its own name, with the event to be timed as a parameter; no clock
    // is started here.
    void StartTiming(const std::string& name) override { Journal::Write(kService, "startTiming", {{"event", name}}); }

private:
    static constexpr std::string_view kService = "thinkingdata";
};

// Both forms of Track use the event's name as the record's event, and only the labelled one adds
// parameters.
class DesktopSessionTracker final : public SessionTracker {
public:
    // The app key is left unnamed and unwritten; the channel is all that is recorded.
    void StartSession(const std::string&, const std::string& channel) override {
        Journal::Write(kService, "startSession", {{"channel", channel}});
    }

    void SetCrashReports(bool isOn) override { Journal::Write(kService, "setCrashReports", {{"on", isOn}}); }
    void Track(const std::string& name) override { Journal::Write(kService, name); }

    void Track(const std::string& name, const std::string& label, const EventParams& params) override {
        // The label goes in as an ordinary parameter ahead of the others: "shop" with count 2
        // becomes "#label":"shop","count":2. A parameter that is itself named "#label" would
        // replace the label, because the journal assigns by name.
        EventParams line{{"#label", label}};
        line.insert(line.end(), params.begin(), params.end());
        Journal::Write(kService, name, line);
    }

private:
    static constexpr std::string_view kService = "talkingData";
};

}  // namespace

// The trackers are local to this file, so other code can reach them only through these factories
// and the interfaces they return.
std::unique_ptr<AttributionTracker> AttributionTracker::CreateStandIn() {
    return std::make_unique<DesktopAttributionTracker>();
}

std::unique_ptr<EventTracker> EventTracker::CreateStandIn() { return std::make_unique<DesktopEventTracker>(); }

std::unique_ptr<SessionTracker> SessionTracker::CreateStandIn() { return std::make_unique<DesktopSessionTracker>(); }

}  // namespace Platform
