/*
 * Answers the social network's calls from scripted data and journals the app events. Requests and
 * dialogs share one path: Fetch and ShowDialog both end in Post, which records the request and
 * looks up its reply. Callbacks go through the main queue, so none runs inside the call that was
 * given it.
 */
#include "platform/social/DesktopSocialNetwork.h"

#include "platform/MainQueue.h"
#include "platform/analytics/Journal.h"

namespace Platform {
namespace {

constexpr std::string_view kService = "facebook";
constexpr const char* kUnavailable = "The social network isn't available on this device";

}  // namespace

std::unique_ptr<SocialNetwork> SocialNetwork::CreateStandIn() { return std::make_unique<DesktopSocialNetwork>(); }

// Keeps dialogs apart from one another in the recorded requests and the scripted replies:
// ShareToFeed is "dialog/1".
std::string DesktopSocialNetwork::GetDialogPath(SocialDialog dialog) {
    return "dialog/" + std::to_string(static_cast<int>(dialog));
}

void DesktopSocialNetwork::Start(std::function<void()> onDone) {
    Journal::Write(kService, "start");
    RunOnMainThread([this, onDone = std::move(onDone)] {
        m_IsStarted = true;
        if (onDone) onDone();
    });
}

void DesktopSocialNetwork::ReportAppActive() { Journal::Write(kService, "activate"); }

void DesktopSocialNetwork::LogEvent(const std::string& name, float valueToSum, const EventParams& params) {
    EventParams line{{"#valueToSum", static_cast<double>(valueToSum)}};
    line.insert(line.end(), params.begin(), params.end());
    Journal::Write(kService, name, line);
}

void DesktopSocialNetwork::LogIn(SocialAccess, const std::vector<std::string>&, Completion onDone) {
    RunOnMainThread([this, onDone = std::move(onDone)] {
        // The script is read when the queued step runs, not when LogIn is called. A failed login
        // leaves an earlier session in place.
        if (m_ScriptedSession) m_Session = m_ScriptedSession;
        onDone({.error = m_ScriptedSession ? "" : kUnavailable});
    });
}

void DesktopSocialNetwork::Post(const std::string& path, const TextParams& form, Completion onDone) {
    m_Requests.push_back({path, form});
    const auto found = m_Replies.find(path);
    // The reply is fixed at the time of the call, so a script set afterwards doesn't change it.
    const SocialReply reply = found == m_Replies.end() ? SocialReply{.error = kUnavailable} : found->second;
    RunOnMainThread([reply, onDone = std::move(onDone)] { onDone(reply); });
}

void DesktopSocialNetwork::ShowDialog(SocialDialog dialog, const TextParams& fields, Completion onDone) {
    Post(GetDialogPath(dialog), fields, std::move(onDone));
}

}  // namespace Platform
