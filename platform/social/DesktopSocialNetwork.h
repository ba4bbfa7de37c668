#pragma once

#include <map>

#include "platform/social/SocialNetwork.h"

namespace Platform {

// The social network's stand-in. It starts and journals app events, but it never pretends: logins, requests and
// dialogs fail unless a test has scripted their answer.
class DesktopSocialNetwork : public SocialNetwork {
public:
    struct Request {
        std::string path;  // for a dialog, what GetDialogPath gives
        TextParams fields;

        bool operator==(const Request&) const = default;
    };

    static std::string GetDialogPath(SocialDialog dialog);

    void Start(std::function<void()> onDone) override;
    bool IsStarted() const override { return m_IsStarted; }
    void ReportAppActive() override;
    void LogEvent(const std::string& name, float valueToSum, const EventParams& params) override;
    void LogIn(SocialAccess access, const std::vector<std::string>& permissions, Completion onDone) override;
    void LogOut() override { m_Session.reset(); }
    std::optional<SocialSession> GetSession() const override { return m_Session; }
    void Fetch(const std::string& path, Completion onDone) override { Post(path, {}, std::move(onDone)); }
    void Post(const std::string& path, const TextParams& form, Completion onDone) override;
    void ShowDialog(SocialDialog dialog, const TextParams& fields, Completion onDone) override;

    // The session that later logins end in, whatever they ask for.
    void ScriptLogin(std::optional<SocialSession> session) { m_ScriptedSession = std::move(session); }
    void ScriptReply(const std::string& path, SocialReply reply) { m_Replies[path] = std::move(reply); }
    const std::vector<Request>& GetRequests() const { return m_Requests; }

private:
    bool m_IsStarted = false;
    std::optional<SocialSession> m_Session;
    std::optional<SocialSession> m_ScriptedSession;
    std::map<std::string, SocialReply> m_Replies;
    std::vector<Request> m_Requests;
};

}  // namespace Platform
