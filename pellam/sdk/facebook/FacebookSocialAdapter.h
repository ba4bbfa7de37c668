#pragma once

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Run.h"
#include "pellam/save/DataRecord.h"
#include "pellam/sdk/facebook/FacebookUserInfoMgr.h"
#include "platform/social/SocialNetwork.h"

namespace Pellam {

// From Logined on, the player is logged in.
enum class SocialState {
    UnInit = 0,
    Error = 1,
    Init = 4,
    Logining = 8,
    Logined = 16,
    AskPublishPermissioning = 32,
    PublishPermission = 64
};

// A request to the social network of which only one may be under way. One that is made meanwhile is dropped.
class FBCommand : public Base::Tracked {
public:
    using ReplyHandler = Run<const Platform::SocialReply&>;

    bool isExecutable() const;
    // `send` starts the request with the completion that it is given.
    void Execute(const std::function<void(Platform::SocialNetwork::Completion)>& send, ReplyHandler onReply);
    // For a request that reads a path.
    void Execute(const std::string& path, ReplyHandler onReply);

private:
    bool m_IsRunning = false;
};

// Login, names, friends, the score board and sharing on the social network. Every result is an OnFB... event on
// the bus. Requests for data do nothing while nobody is logged in. An application that offers all this calls Init
// once, and registers the panels.
class FacebookSocialAdapter : public TSingleton<FacebookSocialAdapter> {
public:
    using UserList = FacebookUserInfoMgr::UserList;

    static inline const std::vector<std::string> readPermissions{"public_profile"};
    static inline const std::vector<std::string> publishPermissions{"publish_actions"};

    void Init();

    bool isLoggedIn() const { return m_SocialState >= SocialState::Logined; }
    bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    bool havePublishActions() const;
    std::string selfUserID() const { return FacebookUserInfoMgr::userID(); }
    FacebookUserInfoMgr::User selfUserInfo() const { return m_Mgr.GetSelfUserBase(); }
    FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    const UserList& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    const UserList& allGamerUserInfoList() const { return m_Mgr.gamerUserInfoList(); }
    bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }

    void PromptForLogin();
    // A player who refuses to publish is still logged in, but OnFBLoginEvent carries false.
    void PromptForPublishLogin();
    void LogOutSocialPlatform();

    void RefreshPlayerInfo(const std::string& userID);
    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshFriends();
    void RefreshRankScore(int limit);
    void RefreshSelfScore();
    // A score below the player's known one is dropped without an event.
    void PostScore(int score);
    // On success the event's second argument is a std::shared_ptr<Engine::Texture>.
    void RetrieveProfilePhoto();

    // The network's own dialogs. The callback is told whether it went through.
    void ShareLink(const std::string& contentURL, const std::string& contentTitle,
                   const std::string& contentDescription, const std::string& photoURL, Run<bool> callback = {});
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                   const std::string& mediaSource, Run<bool> callback = {});
    void RequestFriends(const std::string& message, const std::string& title, const std::string& data,
                        Run<bool> callback = {});
    void RequestFriends(const std::string& message, Run<bool> callback = {}) {
        RequestFriends(message, "", "", std::move(callback));
    }

private:
    static constexpr float kRankRefreshSeconds = 300;
    static constexpr float kFriendsRefreshSeconds = 1200;

    void StartSdk();
    void OnSdkStarted();
    void OnPauseChange(const PauseChangeEvent& event);
    void Login(bool publish);
    void OnLoginReply(bool publish, const Platform::SocialReply& reply);
    void OnFriendsReply(const Platform::SocialReply& reply);
    void RefreshScores(FBCommand& command, const std::string& path, void (*report)(bool success));
    void ReadScores(const std::string& json);

    FBCommand m_RefreshSelfScoreCommand;
    FBCommand m_RefreshRankScoreCommand;
    FBCommand m_RefreshFriendsCommand;
    FBCommand m_LoginCommand;
    DataRefreshTimeRecorder m_RankDataTimeRecorder{kRankRefreshSeconds};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{kFriendsRefreshSeconds};
    FacebookUserInfoMgr m_Mgr;
    SocialState m_SocialState = SocialState::UnInit;
    Subscriptions m_Events;
};

// Opens the login and the logout panel, where there is something for them to do.
class FBHelper : public TSingleton<FBHelper> {
public:
    void Login() const;
    void Logout() const;
};

}  // namespace Pellam
