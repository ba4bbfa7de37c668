/*
 * Runs the Facebook adapter against a scripted network: a test stores replies by request path and
 * the outcome of a login, calls the adapter, then steps frames until the answers have come in.
 * Results are read from the events heard, from the adapter's user lists and from the requests the
 * network recorded. The fixture scripts the score board before it calls Init, so the tests share
 * one starting board. Panels are driven by short scripts given to Play, which wait for, tap and
 * check widgets by name.
 */
#include "pellam/sdk/facebook/FacebookSocialAdapter.h"
#include "pellam/ui/UIMgr.h"
#include "platform/social/DesktopSocialNetwork.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;
using Platform::DesktopSocialNetwork;

// CountRequests compares the whole path, query included, so these texts have to match the
// adapter's requests to the letter.
constexpr const char* kNamePath = "/me1?fields=first_name,last_name";
constexpr const char* kBoardPath = "/app/scores?fields=score,user.limit(30)";
// Four entries are usable. Three must be dropped: a user without an id, a user without a score and
// a bare number. The scores are out of order, so a ranked result shows that the adapter sorted
// them.
constexpr const char* kBoard = R"({"data": [
    {"score": 50, "user": {"id": "me1", "name": "Ada"}}, {"score": 80, "user": {"id": "b", "name": "Bo"}},
    {"score": 99, "user": {"name": "Nobody"}}, {"user": {"id": "x"}}, 7,
    {"score": 70, "user": {"id": "c", "name": "Cy"}}, {"score": 10, "user": {"id": "d", "name": "Di"}}]})";

class FacebookTest : public Testing::SdkTest {
protected:
    FacebookTest() {
        m_Network.ScriptReply(kBoardPath, {.text = kBoard});
        m_Adapter.Init();
        Step();
    }

    // The outcome is scripted before the login is asked for. Passing {} gives an empty list, not
    // the default, and so a login without the right to publish.
    void LogIn(Texts permissions = {"publish_actions"}) {
        m_Network.ScriptLogin({{"me1", std::move(permissions)}});
        m_Adapter.PromptForPublishLogin();
        Step(3);
    }

    void LoadBoard() {
        m_Adapter.RefreshRankScore(30);
        Step();
    }

    long CountRequests(const std::string& path) const {
        return std::ranges::count(m_Network.GetRequests(), path, &DesktopSocialNetwork::Request::path);
    }

    // Joins rank and name, so that "1Bo" checks the order and the stored rank at once.
    Texts Board() const {
        Texts lines;
        for (const auto& user : m_Adapter.allGamerUserInfoList())
            lines.push_back(Format("{0}{1}", user->rank, user->userName));
        return lines;
    }

    // Members are initialised in the order declared, so the scripted network is in place before
    // the adapter is first fetched and before the constructor body calls Init.
    DesktopSocialNetwork& m_Network = Platform::SocialNetwork::Install<DesktopSocialNetwork>();
    FacebookSocialAdapter& m_Adapter = *FacebookSocialAdapter::S();
};

TEST_F(FacebookTest, ALoginFailsUnlessScriptedAndCanBeRetried) {
    for (const char* text : {"#Facebook Not Logged In", "isn't available"}) ExpectError(text);
    FBHelper::S()->Login();
    // No login is scripted yet, so this attempt fails and the panel offers the retry that is
    // tapped below.
    Play("allow Facebook Not\nallow isn't available\nuntil FBLoginPanel.m_RetryButton");
    EXPECT_FALSE(m_Adapter.isLoggedIn());

    m_Network.ScriptLogin({{"me1", {}}});
    m_Network.ScriptReply(kNamePath, {.text = R"({"first_name": "Ada", "last_name": "L"})"});
    Play(
        "tap FBLoginPanel.m_RetryButton\nuntil FBLoginPanel.m_OKButton\ntap FBLoginPanel.m_OKButton\ngone "
        "FBLoginPanel");
    // First and last name are joined without a space.
    EXPECT_EQ(m_Adapter.selfUserInfo()->userName, "AdaL");
}

TEST_F(FacebookTest, ARefusedPublishPermissionIsAFailureButStillALogin) {
    const auto& logins = Heard(SDKEventID::OnFBLoginEvent);
    const auto& posts = Heard(SDKEventID::OnFBPostScoreEvent);
    // The login itself succeeds but brings back a permission other than publish_actions, so the
    // login event carries false while isLoggedIn() is true.
    LogIn({"public_profile"});
    m_Adapter.PostScore(5);

    EXPECT_FALSE(logins.at(0).Get<bool>(0));
    EXPECT_TRUE(m_Adapter.isLoggedIn());
    EXPECT_FALSE(m_Adapter.isPublishLoggedIn());
    EXPECT_FALSE(posts.at(0).Get<bool>(0));
}

TEST_F(FacebookTest, TheBoardIsFetchedOnceAtATimeAndRanked) {
    const auto& boards = Heard(SDKEventID::OnFBRefreshRankScoreEvent);
    LogIn();
    // This request is still under way when LoadBoard asks again, so the second call is dropped and
    // a single event arrives.
    m_Adapter.RefreshRankScore(30);
    LoadBoard();
    EXPECT_THAT(boards, SizeIs(1));
    EXPECT_THAT(Board(), ElementsAre("1Bo", "2Cy", "3Ada", "4Di"));
    // The nearest higher score is meant: above 50 that is 70, not the leader's 80.
    EXPECT_EQ(m_Adapter.fbUserInfoMgr().GetNextUserInfoBeyondScore(50)->userName, "Cy");
    EXPECT_FALSE(m_Adapter.isRankDataNeedRefresh());

    // A reply that can't be parsed is reported as false and leaves the former board in place,
    // which the ranking below builds on.
    m_Network.ScriptReply(kBoardPath, {.text = "{broken"});
    LoadBoard();
    EXPECT_FALSE(boards.at(1).Get<bool>(0));

    m_Network.ScriptReply("/me/scores", {.text = "true"});
    // 49 is below the player's 50 and causes no request. 75 is posted and also moves the player
    // past 70 on the local board, without another fetch.
    m_Adapter.PostScore(49);
    m_Adapter.PostScore(75);
    EXPECT_THAT(Board(), ElementsAre("1Bo", "2Ada", "3Cy", "4Di"));
    EXPECT_EQ(CountRequests("/me/scores"), 1);
    EXPECT_THAT(m_Network.GetRequests().back().fields, ElementsAre(Pair("score", "75")));
}

TEST_F(FacebookTest, LoggingOutWorksWithReadAccessAndForgetsEverybody) {
    LogIn({});
    LoadBoard();
    FBHelper::S()->Logout();
    Play("until FBLogoutPanel\ntap FBLogoutPanel.m_OKButton\ngone FBLogoutPanel");
    EXPECT_FALSE(m_Adapter.isLoggedIn());
    EXPECT_THAT(Board(), IsEmpty());

    LogIn({});
    EXPECT_TRUE(m_Adapter.isRankDataNeedRefresh());
    // The player logs out while this request is under way. Its reply arrives in the next step and
    // must not fill the lists again.
    m_Adapter.RefreshRankScore(30);
    m_Adapter.LogOutSocialPlatform();
    Step();
    EXPECT_THAT(m_Adapter.allUserInfoList(), IsEmpty()) << "a late reply";
}

TEST_F(FacebookTest, ThePlayerCardAsksForAFailedNameOnlyOnce) {
    LogIn();
    UIMgr::S()->OpenPanel(SDKUI::FBPlayerInfoPanel);
    Wait(1);
    // The name has no scripted reply, so both requests fail. A card that asked again after each
    // failure would push the count past 2 during the second of waiting.
    EXPECT_EQ(CountRequests(kNamePath), 2) << "the login's and the card's";

    // A missing last name leaves the first name alone, with nothing added.
    m_Network.ScriptReply(kNamePath, {.text = R"({"first_name": "Ada"})"});
    m_Adapter.RefreshSelfPlayerInfo();
    Step(2);
    Play("expect FBPlayerInfoPanel.m_NameLabel Ada");
}

TEST_F(FacebookTest, TheRankPanelFillsOnceThePlayerHasLoggedIn) {
    UIMgr::S()->OpenPanel(SDKUI::FBRankPanel);
    Play("until FBRankPanel.m_EmptyNote");
    LogIn();
    Play("gone FBRankPanel.m_EmptyNote\ngone FBRankPanel.m_LoginButton");
    // Contains compares whole texts, so this rules out a label that reads exactly "Bo", although
    // the leader's rank and score are shown.
    EXPECT_THAT(ShownTexts(), AllOf(IsSupersetOf({"No.1", "80", "No.4", "Di"}), Not(Contains("Bo"))));
}

TEST_F(FacebookTest, FriendsNeedAnIdAndAPhotoMustBeAPicture) {
    LogIn();
    // The empty object and the number have no id and are skipped, which leaves one friend.
    m_Network.ScriptReply("/me/friends?fields=first_name,last_name",
                          {.text = R"({"data": [{"id": "b", "first_name": "Bo", "last_name": "Ek"}, {}, 7]})"});
    // Three bytes are no picture, so the photo event reports false and an error is logged.
    m_Network.ScriptReply("/me/picture", {.picture = {1, 2, 3}});
    ExpectError("Retrieve Profile Photo Null");
    const auto& photos = Heard(SDKEventID::OnFBRetrievePhoto);
    m_Adapter.RefreshFriends();
    m_Adapter.RetrieveProfilePhoto();
    Step(2);
    // An ASSERT, because the next line reads element 0.
    ASSERT_THAT(m_Adapter.allUserInfoList(), SizeIs(1));
    EXPECT_EQ(m_Adapter.allUserInfoList()[0]->userName, "BoEk");
    EXPECT_FALSE(m_Adapter.isFriendsDataNeedRefresh());
    ASSERT_THAT(photos, SizeIs(1));
    EXPECT_FALSE(photos[0].Get<bool>(0));
}

TEST_F(FacebookTest, DialogsReportHowTheyEnded) {
    std::vector<bool> results;
    const auto record = [&](bool result) { results.push_back(result); };
    // The invitation gets an empty scripted reply and succeeds. The share dialog has none and
    // fails, so the results are false, then true.
    m_Network.ScriptReply(DesktopSocialNetwork::GetDialogPath(Platform::SocialDialog::InviteFriends), {});
    ExpectError("Share Context 2 FB Error:");
    m_Adapter.ShareLink("https://example.test", "", "", "", record);
    m_Adapter.RequestFriends("Join me", record);
    Step();
    EXPECT_THAT(results, ElementsAre(false, true));
}

}  // namespace
}  // namespace Pellam
