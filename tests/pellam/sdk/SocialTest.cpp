/*
 * Covers the smaller social and device services: opening links, sharing, the rating prompt, random
 * texts, the list of other apps, notifications, the install referrer and language ratios. Platform
 * services are replaced by recorders, and a test looks at what these were asked to do, at the
 * events heard and at the analytics labels. Time is simulated, so playing time and delays pass at
 * once. Tables are parsed from short texts in the test itself.
 */
#include "pellam/kernel/EventSystem.h"
#include "pellam/sdk/device/InstallReferrerMgr.h"
#include "pellam/sdk/device/NotificationMgr.h"
#include "pellam/sdk/device/UtilityMgr.h"
#include "pellam/sdk/remote/RemoteConfigMgr.h"
#include "pellam/sdk/social/RateMgr.h"
#include "pellam/sdk/social/SocialMgr.h"
#include "pellam/tables/I18Mgr.h"
#include "pellam/ui/UIMgr.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/Notifications.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;

class SocialTest : public Testing::SdkTest {
protected:
    // Keeps the addresses instead of opening them, in the order they were launched.
    struct Opener : Platform::LinkOpener {
        void Launch(const std::string& address) override { opened.push_back(address); }
        Texts opened;
    };

    // The body runs after the member initialisers, so the recording opener is installed before the
    // SDK starts.
    SocialTest() { StartSdk(); }

    const Texts& m_Opened = Platform::LinkOpener::Install<Opener>().opened;
    SocialMgr& m_Social = *SocialMgr::S();
};

TEST_F(SocialTest, OnlyWebAndStoreAddressesAreOpened) {
    // Parses a fresh one-row table for each address, so a call can't see the row of the one
    // before.
    const auto open = [](const char* url) {
        TDAppConfigTable::Parse(Table({"Id,Value", std::string("a&b.download_android,") + url}));
        RemoteConfigMgr::S()->OpenAppDownloadUrl(TDAppConfigTable::ConfigHandler{"a&b"});
    };
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "--help", "http://a/ b", "intent://x", "HTTPS://example.test/$(x)", ""})
        open(url);

    // Five of the seven are refused, among them one for the space inside it. The scheme is matched
    // whatever its case. The empty address falls back to the store page, where the & of the id is
    // written as %26.
    EXPECT_THAT(m_Opened, ElementsAre("HTTPS://example.test/$(x)", "market://details?id=a%26b"));
    EXPECT_THAT(Labels("CrossExt"), ElementsAre("a&b"));
}

TEST_F(SocialTest, TextSharesAreCountedAndImageSharesFinishLater) {
    const auto& finished = Heard(SDKEventID::OnShareImageFinish);
    m_Social.ShareTextWithURL("Title", "Text", "https://example.test");
    m_Social.ShareTextWithURLByPackage("Title", "Text", "url", SocialMgr::ANDROID_TWITTER_PACKAGE);
    m_Social.ShareImage("Title", "a.jpg");

    EXPECT_TRUE(m_Log.Has("[Title] [Text\nhttps://example.test]"));
    // Only the two text shares are counted here, while the analytics event goes out for all three.
    EXPECT_EQ(m_Social.GetShareTime(), 2);
    EXPECT_THAT(Labels("Share2Social"), SizeIs(3));
    EXPECT_THAT(finished, IsEmpty());
    // The image share reports its end after a delay, which has passed by 5.1 seconds.
    Wait(5.1);
    EXPECT_THAT(finished, SizeIs(1));
}

TEST_F(SocialTest, TheRatingPromptCountsPlayingTimeAndEndsWithARating) {
    const auto play = [&](double seconds) { m_App.GetSimulatedClock().Advance(seconds); };
    // Time without focus is left out: after 1201 seconds of play and 5000 in the background the
    // prompt is not due, and one more second of play, 1202 in all, makes it due.
    play(1201);
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, false);
    play(5000);
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, true);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    play(1);
    EXPECT_TRUE(m_Social.NeedShowRatePanel());

    // A count of 2 lets the second request through, and that one opens the panel.
    EXPECT_FALSE(RateMgr::S()->RequestReviewCount(2));
    EXPECT_TRUE(RateMgr::S()->RequestReviewCount(2));
    Play("until RatePanel\ntap RatePanel.m_LaterButton\ngone RatePanel");
    EXPECT_FALSE(m_Social.NeedShowRatePanel());

    EXPECT_FALSE(RateMgr::S()->RequestReviewCount(RateMgr::kNever));
    EXPECT_TRUE(RateMgr::S()->RequestReviewCount(RateMgr::kAlways));
    Play("until RatePanel\ntap RatePanel.m_RateButton\ngone RatePanel");
    // Once the player has chosen to rate, more playing time doesn't bring the prompt back. The
    // store page was opened once, so the Later button opened nothing.
    play(9000);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    EXPECT_THAT(m_Opened, ElementsAre("market://details?id=com.torvane.game"));
}

TEST_F(SocialTest, RandomTextsFallBackToTheGroupWithoutALanguage) {
    // The language is appended to the group's name, so French reads the rows of "hifr". German has
    // no such group and takes those of "hi". A count of 1 leaves the random choice a single text.
    TDSocialAdapterTable::Parse(
        Table({"Id,Param1", "hi_Count,1", "hi_0,Hello", "hifr_Count,1", "hifr_0,Salut", "bad_Count,0"}));
    I18Mgr::S()->SetLang("fr");
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("hi"), "Salut");
    I18Mgr::S()->SetLang("de");
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("hi"), "Hello");

    ExpectError("Invalid Count Config For RandomLanguageConfig:bad");
    ExpectError("Not Find RandomLanguageConfig:none");
    // A count of 0 and a missing group each log their own error and give no value, not an empty
    // text.
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("bad"), std::nullopt);
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("none"), std::nullopt);
}

TEST_F(SocialTest, TheListOfAppsLeadsToTheirPages) {
    // The desktop build counts as Android here, so the iOS entry is not listed. The first app has
    // no download address and leads to its store page.
    TDAppConfigTable::Parse(
        Table({"Id,Value", "one,Android", "one.name,First", "one.desc,A game", "two,iOS", "two.name,Second"}));
    UIMgr::S()->OpenPanel(SDKUI::CrossExtensionPanel);
    Play("until CrossExtensionView\ntap CrossExtensionView.m_DownloadButton");

    EXPECT_THAT(ShownTexts(), AllOf(IsSupersetOf({"First", "A game"}), Not(Contains("Second"))));
    EXPECT_THAT(m_Opened, ElementsAre("market://details?id=one"));
}

TEST_F(SocialTest, ANotificationForAPastHourComesTomorrow) {
    struct Recorder : Platform::Notifications {
        void Start(const Platform::NotificationChannel&) override {}
        // Records the request and schedules nothing, so the fire times can be compared exactly.
        void Schedule(const std::string&, const Platform::Notification& notification) override {
            all.push_back(notification);
        }
        std::vector<Platform::Notification> all;
    };
    const auto& all = Platform::Notifications::Install<Recorder>().all;
    // The simulated time lies between 9 and 13 o'clock, so the first notification moves to the
    // next day and the second stays on this one. The last argument is in minutes: 60 becomes an
    // interval of one hour, and it is ignored when repeating is off.
    NotificationMgr::S()->SendNotification("t", "m", 9, false, 60);
    NotificationMgr::S()->SendNotification("t", "m", 13, true, 60);

    EXPECT_EQ(all.at(0).fireTime.ToString(), "2026-01-16 09:00:00");
    EXPECT_FALSE(all.at(0).repeatInterval);
    EXPECT_EQ(all.at(1).fireTime.ToString(), "2026-01-15 13:00:00");
    EXPECT_EQ(all.at(1).repeatInterval, Base::TimeSpan::FromHours(1));
}

TEST_F(SocialTest, TheReferrerAnswersInALaterFrame) {
    const auto& fetched = Heard(SDKEventID::OnAFStatusFetched);
    InstallReferrerMgr::S()->GetInstallReferer();
    // The answer may not come within the call, so nothing is ready before the next frame.
    EXPECT_FALSE(InstallReferrerMgr::S()->isInit());
    Step();
    EXPECT_THAT(fetched, SizeIs(1));
    EXPECT_TRUE(m_Log.Has("install referer geted => Trueorganic"));
}

TEST_F(SocialTest, ALanguagesFirstGroupGivesItsRatio) {
    EXPECT_EQ(UtilityMgr::S()->getRatio(), 1);
    // The suffix f matters: the comparison is exact, and 0.6 as a double is a different number.
    EXPECT_EQ(UtilityMgr::S()->getRatio("Spanish"), 0.6f);
    EXPECT_EQ(UtilityMgr::S()->getRatio("Arabic"), 0.1f);
}

}  // namespace
}  // namespace Pellam
