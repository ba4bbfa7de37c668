#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EventParams.h"
#include "platform/Service.h"

namespace Platform {

// The answer to a request or a dialog of the social network.
struct SocialReply {
    std::string error;                  // empty on success
    std::string text;                   // the body, JSON for data requests
    std::vector<std::uint8_t> picture;  // an encoded image, for picture requests; else empty
};

// Who is logged in, and what they allowed.
struct SocialSession {
    std::string userId;
    std::vector<std::string> permissions;
};

enum class SocialAccess { Read, Publish };
enum class SocialDialog { ShareLink, ShareToFeed, InviteFriends };

// The social network's SDK: login, data and picture requests, dialogs and app events. Every callback runs once, on
// the main thread, in a later frame.
class SocialNetwork : public Service<SocialNetwork> {
public:
    using Completion = std::function<void(const SocialReply&)>;

    static std::unique_ptr<SocialNetwork> CreateStandIn();

    // `onDone` may be empty. IsStarted says how it went.
    virtual void Start(std::function<void()> onDone) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ReportAppActive() = 0;
    virtual void LogEvent(const std::string& name, float valueToSum, const EventParams& params) = 0;

    virtual void LogIn(SocialAccess access, const std::vector<std::string>& permissions, Completion onDone) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<SocialSession> GetSession() const = 0;

    // Reads a path of the network's data service, such as "/me/scores" or "/42/picture?width=64&height=64".
    virtual void Fetch(const std::string& path, Completion onDone) = 0;
    virtual void Post(const std::string& path, const TextParams& form, Completion onDone) = 0;
    virtual void ShowDialog(SocialDialog dialog, const TextParams& fields, Completion onDone) = 0;
};

}  // namespace Platform
