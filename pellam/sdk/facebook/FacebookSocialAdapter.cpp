/*
 * Keeps the state of the Facebook session and turns the network's replies into user records in
 * m_Mgr and events for the panels. Init comes first, as requests need a started SDK. Logins,
 * friends and scores go through an FBCommand, which lets one request of its kind out at a time;
 * the others go straight to SocialNetwork. The refresh handlers write the records before they send
 * the event, so a listener can read the new data from the adapter. Without a login, the refresh
 * calls return without an event.
 */
#include "pellam/sdk/facebook/FacebookSocialAdapter.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/resources/ResFactory.h"
#include "pellam/resources/kinds/FBPhotoRes.h"
#include "pellam/sdk/JsonReply.h"
#include "pellam/ui/UIMgr.h"

namespace Pellam {
namespace {

using Platform::SocialDialog;
using Platform::SocialNetwork;
using Platform::SocialReply;

std::string FullName(const JsonReply& user) { return user["first_name"].AsText() + user["last_name"].AsText(); }

// Puts the last element first. Both readers write records in this order, so if an ID occurs twice
// in a reply, its first entry is written last and wins.
std::vector<JsonReply> LastFirst(const JsonReply& list) {
    const std::vector<JsonReply> elements = list.AsList();
    return {elements.rbegin(), elements.rend()};
}

// A reply that can't be read has failed, whatever the SDK says.
bool HasData(const SocialReply& reply) { return reply.error.empty() && JsonReply::Parse(reply.text); }

void ShowDialog(SocialDialog dialog, const Platform::TextParams& fields, const char* errorPrefix, Run<bool> callback) {
    // Without a started SDK the callback runs at once, before this function returns.
    if (!SocialNetwork::Get().IsStarted()) return callback(false);
    // The reply may come after this function has returned, so the lambda holds copies. errorPrefix
    // is copied only as a pointer and must outlive the dialog, as a literal does.
    SocialNetwork::Get().ShowDialog(dialog, fields, [=](const SocialReply& reply) {
        if (!reply.error.empty()) Log::e(errorPrefix + reply.error);
        callback(reply.error.empty());
    });
}

}  // namespace

bool FBCommand::isExecutable() const { return SocialNetwork::Get().IsStarted() && !m_IsRunning; }

void FBCommand::Execute(const std::function<void(SocialNetwork::Completion)>& send, ReplyHandler onReply) {
    // A call made while a reply is awaited is dropped, and its onReply isn't called.
    if (!isExecutable()) return;
    // Set before send, as a reply that came during send would otherwise have its reset
    // overwritten.
    m_IsRunning = true;
    send(ReplyHandler(this, [this, onReply](const SocialReply& reply) {
        // Cleared first so that onReply can start the same command again.
        m_IsRunning = false;
        onReply(reply);
    }));
}

void FBCommand::Execute(const std::string& path, ReplyHandler onReply) {
    Execute([&](SocialNetwork::Completion onDone) { SocialNetwork::Get().Fetch(path, std::move(onDone)); },
            std::move(onReply));
}

void FacebookSocialAdapter::Init() {
    StartSdk();
    m_Events.Listen(this, &FacebookSocialAdapter::OnPauseChange);
    ResFactory::RegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY), &FBPhotoRes::Allocate);
}

void FacebookSocialAdapter::StartSdk() {
    // With the SDK already running, only the state is refreshed and the activity reported, which
    // happens on each return to the game.
    if (SocialNetwork::Get().IsStarted()) return OnSdkStarted();
    Log::i("Init[Facebook Socail adapter]");
    SocialNetwork::Get().Start(Run<>(this, &FacebookSocialAdapter::OnSdkStarted));
}

void FacebookSocialAdapter::OnSdkStarted() {
    SocialNetwork& network = SocialNetwork::Get();
    if (network.IsStarted()) {
        m_SocialState = SocialState::Init;
        network.ReportAppActive();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    // A session that already exists counts as a login. This comes last, since it overrides Init.
    if (network.GetSession()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::OnPauseChange(const PauseChangeEvent& event) {
    // After a failed start, coming back to the game tries again.
    if (!event.value) StartSdk();
}

bool FacebookSocialAdapter::havePublishActions() const {
    const auto session = SocialNetwork::Get().GetSession();
    // Reads the session itself, not m_SocialState, and looks only for the first publish
    // permission.
    return session && std::ranges::count(session->permissions, publishPermissions.front()) > 0;
}

void FacebookSocialAdapter::PromptForLogin() {
    if (!isLoggedIn()) Login(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    if (!isPublishLoggedIn()) Login(true);
}

void FacebookSocialAdapter::Login(bool publish) {
    const auto send = [publish](SocialNetwork::Completion onDone) {
        using enum Platform::SocialAccess;
        SocialNetwork::Get().LogIn(publish ? Publish : Read, publish ? publishPermissions : readPermissions,
                                   std::move(onDone));
    };
    m_LoginCommand.Execute(send, [this, publish](const SocialReply& reply) { OnLoginReply(publish, reply); });
}

void FacebookSocialAdapter::OnLoginReply(bool publish, const SocialReply& reply) {
    const bool hasSession = SocialNetwork::Get().GetSession().has_value();
    // A player who logs in but refuses the right to publish has a session and still gets false
    // here: the state becomes Logined and the event reports failure.
    const bool isSuccess = publish ? havePublishActions() : hasSession;
    if (hasSession) {
        m_SocialState = publish && isSuccess ? SocialState::PublishPermission : SocialState::Logined;
        RefreshSelfPlayerInfo();
    } else {
        if (!reply.error.empty()) Log::e(reply.error);
        Log::e(publish ? "#Facebook Not Logged In with public permission." : "#Facebook Not Logged In");
    }
    Events::Send(FBLoginEvent{isSuccess});
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
    SocialNetwork& network = SocialNetwork::Get();
    if (!network.IsStarted() || !network.GetSession()) return;
    m_SocialState = SocialState::Init;
    network.LogOut();
    m_Mgr.ClearAllData();
    // The refresh times go with the data, so that the cleared lists don't pass for fresh ones
    // after the next login.
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    // Sent last, so listeners find the data already cleared.
    Events::Send<FBLogoutEvent>();
}

// Here and below, a reply that comes after a logout must not bring back what the logout cleared.
void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
    if (!isLoggedIn()) return;
    const auto onReply = [this, userID](const SocialReply& reply) {
        const bool isSuccess = HasData(reply) && isLoggedIn();
        if (isSuccess) m_Mgr.GetUserBase(userID, true)->userName = FullName(JsonReply::Parse(reply.text));
        Events::Send(FBPlayerInfoEvent{userID, isSuccess});
    };
    // The ID is encoded so that a "/" or "?" in it can't change the path. No FBCommand stands in
    // between, so several users can be asked for at the same time.
    SocialNetwork::Get().Fetch(Format("/{0}?fields=first_name,last_name", Base::PercentEncode(userID)),
                               FBCommand::ReplyHandler(this, onReply));
}

void FacebookSocialAdapter::RefreshFriends() {
    if (!isLoggedIn()) return;
    m_RefreshFriendsCommand.Execute("/me/friends?fields=first_name,last_name",
                                    {this, &FacebookSocialAdapter::OnFriendsReply});
}

void FacebookSocialAdapter::OnFriendsReply(const SocialReply& reply) {
    const bool isSuccess = HasData(reply) && isLoggedIn();
    if (isSuccess) {
        m_FriendsDataTimeRecorder.RecordRefreshTime();
        for (const JsonReply& user : LastFirst(JsonReply::Parse(reply.text)["data"])) {
            if (const std::string id = user["id"].AsText(); !id.empty())
                m_Mgr.GetUserBase(id, true)->userName = FullName(user);
        }
    }
    Events::Send(FBFriendEvent{isSuccess});
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    // A limit of 30 gives "/app/scores?fields=score,user.limit(30)".
    RefreshScores(m_RefreshRankScoreCommand, Format("/app/scores?fields=score,user.limit({0})", limit),
                  [](bool success) { Events::Send(FBRankScoreEvent{success}); });
}

void FacebookSocialAdapter::RefreshSelfScore() {
    RefreshScores(m_RefreshSelfScoreCommand, "/me/scores",
                  [](bool success) { Events::Send(FBSelfScoreEvent{success}); });
}

void FacebookSocialAdapter::RefreshScores(FBCommand& command, const std::string& path, void (*report)(bool success)) {
    if (!isLoggedIn()) return;
    // Each caller brings its own command, so the rank and self requests can be out together while
    // a repeat of either is dropped.
    command.Execute(path, [this, report](const SocialReply& reply) {
        const bool isSuccess = HasData(reply) && isLoggedIn();
        if (isSuccess) ReadScores(reply.text);
        report(isSuccess);
    });
}

void FacebookSocialAdapter::ReadScores(const std::string& json) {
    const JsonReply data = JsonReply::Parse(json)["data"];
    // A reply without "data" leaves the records and the refresh time as they were.
    if (!data) return;
    m_RankDataTimeRecorder.RecordRefreshTime();
    for (const JsonReply& element : LastFirst(data)) {
        const std::string id = element["user"]["id"].AsText();
        const std::optional<double> score = Base::ParseDouble(element["score"].AsText());
        // An element without an ID or a readable score is passed over and the rest still count. A
        // score of 0 is kept, as the test is for a value's presence.
        if (id.empty() || !score) continue;
        const auto user = m_Mgr.GetUserBase(id, true);
        user->gameSocre = Base::ToInt(*score);
        user->userName = element["user"]["name"].AsText();
    }
    // Done after the loop, so that the list is built from the new scores.
    m_Mgr.RebuildGamerUserInfoList();
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    if (const auto self = selfUserInfo()) {
        // With 500 known, 400 is dropped without an event, while 500 is posted again and 600
        // becomes the new best.
        if (score < self->gameSocre) return;
        // Stored before the post, so it shows in the list at once and stays even if the post
        // fails.
        self->gameSocre = score;
        m_Mgr.SortGamerUserInfo();
    }
    // Without the permission the post isn't tried and listeners hear of the failure at once.
    if (!havePublishActions()) {
        Events::Send(FBPostScoreEvent{false});
        return;
    }
    SocialNetwork::Get().Post("/me/scores", {{"score", std::to_string(score)}}, [](const SocialReply& reply) {
        if (!reply.error.empty()) Log::e("The Post Score Error" + reply.error);
        Events::Send(FBPostScoreEvent{reply.error.empty()});
    });
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (!isLoggedIn()) return;
    SocialNetwork::Get().Fetch("/me/picture", [](const SocialReply& reply) {
        // Null stands for both a failed reply and a picture that can't be decoded, so one check
        // below covers the two.
        const auto texture = reply.error.empty()
                                 ? Engine::Texture::Decode(std::string(reply.picture.begin(), reply.picture.end()))
                                 : nullptr;
        if (!texture)
            Log::e(reply.error.empty() ? "Retrieve Profile Photo Null" : "Retrieve Profile Photo Error" + reply.error);
        Events::Send(texture ? FBPhotoEvent{true, texture} : FBPhotoEvent{false});
    });
}

void FacebookSocialAdapter::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                                      const std::string& contentDescription, const std::string& photoURL,
                                      Run<bool> callback) {
    ShowDialog(
        SocialDialog::ShareLink,
        {{"link", contentURL}, {"title", contentTitle}, {"description", contentDescription}, {"picture", photoURL}},
        "Share Context 2 FB Error:", std::move(callback));
}

void FacebookSocialAdapter::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                                      const std::string& linkCaption, const std::string& linkDescription,
                                      const std::string& picture, const std::string& mediaSource, Run<bool> callback) {
    ShowDialog(SocialDialog::ShareToFeed,
               {{"to", toId},
                {"link", link},
                {"title", linkName},
                {"caption", linkCaption},
                {"description", linkDescription},
                {"picture", picture},
                {"media", mediaSource}},
               "FeedShare Context 2 FB Error:", std::move(callback));
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, const std::string& title,
                                           const std::string& data, Run<bool> callback) {
    ShowDialog(SocialDialog::InviteFriends, {{"message", message}, {"title", title}, {"data", data}},
               "RequestFriends2 FB Error:", std::move(callback));
}

void FBHelper::Login() const {
    if (!FacebookSocialAdapter::S()->isPublishLoggedIn()) UIMgr::S()->OpenTopPanel(SDKUI::FBLoginPanel);
}

void FBHelper::Logout() const {
    // The logout itself waits until the player presses OK on the panel.
    if (FacebookSocialAdapter::S()->isLoggedIn()) UIMgr::S()->OpenTopPanel(SDKUI::FBLogoutPanel);
}

}  // namespace Pellam
