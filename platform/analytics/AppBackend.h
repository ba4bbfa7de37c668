#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/EventParams.h"
#include "platform/Service.h"

namespace Platform {

enum class FetchStatus { Success, Failure, Pending };

// The backend SDK: analytics events, remote configuration and push messages. Every callback runs on the main
// thread, in a later frame.
class AppBackend : public Service<AppBackend> {
public:
    // The backend's standard names.
    static constexpr const char* kLoginEvent = "login";
    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    static std::unique_ptr<AppBackend> CreateStandIn();

    // `problem` names what the device lacks; it is empty when the SDK can run.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> onDone) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;

    virtual void SetDefaults(const TextParams& defaults) = 0;
    // The activated value, else the default, else empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Asks the server, whatever is cached. What it brings counts only once activated.
    virtual void Fetch(std::function<void(FetchStatus)> onDone) = 0;
    // Makes the fetched values the active ones, from a later frame on and in later runs.
    virtual void Activate() = 0;

    virtual void ListenForMessages(std::function<void(const std::string& token)> onToken,
                                   std::function<void(const std::string& sender)> onMessage) = 0;
};

}  // namespace Platform
