/*
 * Plays rewarded, interstitial and banner ads through the ad manager, with a desktop mediator in
 * place of a real network. Units come from a parsed table, the callbacks given to a play write to
 * m_Results, and tests compare that list with the events that were logged or sent. A test either
 * lets an ad run by waiting, or raises signals on the mediator to put a unit in a state directly.
 * Cooldowns and retries depend on elapsed time, so the lengths of the waits are part of what is
 * tested.
 */
#include "pellam/ads/AdsMgr.h"

#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "pellam/ads/max/ADs.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/tables/AdTables.h"
#include "pellam/ui/UIMgr.h"
#include "platform/ads/DesktopAdMediator.h"
#include "tests/support/SdkTest.h"

namespace Pellam {
namespace {

using namespace testing;
using Platform::AdFormat;
using Platform::AdSignal;

class AdsMgrTest : public Testing::SdkTest {
protected:
    static void LoadUnits() {
        TDAdConfigApplovinMaxTable::Parse(Table(
            {"AdInterface,AdType,UnitIDAndroid", "Reward0,2,r", "Inter0,1,i", "Top,0,b1", "Low,0,b2", "Odd,3,o"}));
    }

    void Start() {
        LoadUnits();
        StartSdk();
    }

    void PlayReward() {
        // The callback receives false for a normal payout, so an expected "paid" also pins that
        // argument; a true would show up as "true".
        const auto pay = [this](bool value) { m_Results.push_back(value ? "true" : "paid"); };
        AdsMgr::S()->PlayRewardAd("Tag", pay, [this] { m_Results.push_back("failed"); });
    }

    // Installed while the fixture is built, so it is in place before a test body starts the SDK.
    Platform::DesktopAdMediator& m_Mediator = Platform::AdMediator::Install<Platform::DesktopAdMediator>();
    Texts m_Results;
};

TEST_F(AdsMgrTest, AWatchedVideoPaysAndReportsEachStep) {
    Start();
    const auto& revenue = Heard(SDKEventID::OnAdECPM);
    PlayReward();
    // The two waits bracket the payout: nothing after 2.9 s, paid by 3.2 s.
    Wait(2.9);
    EXPECT_THAT(m_Results, IsEmpty());
    Wait(0.3);

    EXPECT_THAT(m_Results, ElementsAre("paid"));
    EXPECT_EQ(revenue.at(0).Get<double>(0), 8);
    // The last two entries belong to the next video, which is requested as soon as this one is
    // hidden, without another call.
    EXPECT_THAT(
        Events("s_ads_reward"),
        ElementsAre("s_ads_reward_request", "s_ads_reward_fill", "s_ads_reward_click", "s_ads_reward_ready",
                    "s_ads_reward_displayed", "s_ads_reward_imp", "s_ads_reward_success", "s_ads_reward_received",
                    "s_ads_reward_hidden", "s_ads_reward_request", "s_ads_reward_fill"));
}

TEST_F(AdsMgrTest, TheCardBlocksInputAndOutlastsAPauseAndASceneChange) {
    Start();
    UIMgr::S()->OpenTopPanel(EngineUI::RatePanel);
    Play("until RatePanel");
    // Scaled time stands still from here on, so the payout shows that the card does not depend on
    // it.
    Engine::Time::SetScale(0);
    PlayReward();
    Play("until AdPlaceholderCard\ntap RatePanel.m_LaterButton");
    Engine::Scenes::Load("KitSample");
    Play("gone AdPlaceholderCard 3\nwait 0.1\nuntil RatePanel 0");
    EXPECT_THAT(m_Results, ElementsAre("paid"));
}

TEST_F(AdsMgrTest, AVideoThatIsClosedOrFailsPaysNothingAndLoadsAgain) {
    Start();
    PlayReward();
    // The mode set at the end of a script applies to the next play. Closing and skipping call
    // neither callback; only a show that fails calls the second one.
    Play("until AdPlaceholderCard\ntap AdPlaceholderCard.m_Close\ngone AdPlaceholderCard 0.1\nwait 0.1\nads skip");
    PlayReward();
    Play("wait 4\nads fail");
    EXPECT_THAT(m_Results, IsEmpty());
    PlayReward();
    Play("wait 0.1\nads reward");
    EXPECT_THAT(m_Results, ElementsAre("failed"));
    EXPECT_THAT(Sent("thinkingdata", "ad_show_failed"),
                ElementsAre(R"({"type":"2","ad_unitId":"r","network_name":"Placeholder","error_code":"Unspecified"})"));
    PlayReward();
    Wait(4);
    EXPECT_THAT(m_Results, ElementsAre("failed", "paid"));
}

TEST_F(AdsMgrTest, UnitsAreMadeWhenTheTablesComeAfterTheSdk) {
    // The reverse of the order in Start: the SDK finds no units at first and must pick them up
    // once the tables are there, within 0.3 s and without a second start.
    StartSdk();
    Wait(1);
    LoadUnits();
    Wait(0.3);
    PlayReward();
    Wait(4);
    EXPECT_THAT(m_Results, ElementsAre("paid"));
}

TEST_F(AdsMgrTest, WithoutAVideoThereIsOnlyAToastAndClicksAreThrottled) {
    Start();
    Play("ads nofill");
    Engine::Prefs::SetString("reward_event_Tag", "not a date");
    for (int request = 1; request <= 15; ++request) {
        PlayReward();
        Wait(0.5);
        // The integer division gives 0 for requests 1 to 14 and 1 for the 15th, so the toast must
        // stay away until the last request.
        EXPECT_THAT(ShownTexts(), Contains(EndsWith("check your network.")).Times(request / 15)) << request;
        Wait(1.5);
    }
    EXPECT_THAT(m_Results, IsEmpty());
    // Requests are 2 s apart, so 5 logged clicks out of 15 means one for every three requests.
    EXPECT_THAT(Labels("s_ads_reward_click"), SizeIs(5));
}

TEST_F(AdsMgrTest, FailedLoadsAreRetriedEverMoreSlowly) {
    // Set before Start, so that the very first load already fails.
    Play("ads nofill");
    Start();
    // A second failure, while a retry is pending, lengthens the next wait but adds no retry.
    m_Mediator.Raise(AdFormat::Rewarded, {AdSignal::LoadFailed, "r"});
    // Returns the seconds until one more request is logged, giving up after 100. Time moves in
    // strides of about 0.9 s, so a result can overshoot by nearly that much, hence the tolerance
    // of 1.1.
    const auto awaitRetry = [&] {
        const double start = Engine::Time::RealSeconds();
        const std::size_t before = Labels("s_ads_reward_request").size();
        do {
            m_App.Step(false, 0.9);
            Step(2);
        } while (Labels("s_ads_reward_request").size() == before && Engine::Time::RealSeconds() < start + 100);
        return Engine::Time::RealSeconds() - start;
    };
    // The first failure has scheduled a retry after 2 s. The raised second failure leaves that one
    // alone but counts, so the third failure waits 8 s and not 4; the doubling then stops at 64.
    for (const double seconds : {2, 8, 16, 32, 64, 64}) EXPECT_NEAR(awaitRetry(), seconds, 1.1);

    // A successful load resets the count, so the failure after it waits 2 s again instead of 64.
    m_Mediator.Raise(AdFormat::Rewarded, {AdSignal::Loaded, "r"});
    m_Mediator.Raise(AdFormat::Rewarded, {AdSignal::LoadFailed, "r"});
    EXPECT_NEAR(awaitRetry(), 2, 1.1);
}

TEST_F(AdsMgrTest, InterstitialsKeepTheirCooldownWhichARewardRestarts) {
    Start();
    const auto playInter = [&] {
        AdsMgr::S()->PlayInterAd(
            "CloseGame", [this](bool) { m_Results.push_back("inter"); }, 1);
        Wait(4);
    };
    playInter();
    m_App.Suspend(20);
    playInter();
    playInter();
    m_App.Suspend(20);
    PlayReward();
    Wait(4);
    // This request comes about 56 s after the first interstitial but only 4 s after the reward was
    // requested, and it is still refused.
    playInter();
    EXPECT_THAT(m_Results, ElementsAre("inter", "paid"));
    EXPECT_THAT(Labels("s_ads_in_remote_cd"), SizeIs(3));
}

TEST_F(AdsMgrTest, TheRemoteTextSetsTheCooldownsByLevel) {
    struct Case {
        const char* text;
        std::vector<int> allowedLevels;
    };
    // The texts are judged at 45 s, so a level is allowed when its cooldown is shorter than that.
    // In the first text 10|30 frees level 11 but not level 10, so a pair applies above its level.
    // The second text replaces the 60 s by 40 s from level 3 on, and an empty text changes
    // nothing.
    m_App.Suspend(45);
    // Each text builds on the one before.
    for (const Case& test : {Case{"3|60|10|30", {11}},
                             {"2|40", {3, 4, 10, 11}},
                             {"", {3, 4, 10, 11}},
                             {"0.5|x|0|99", {1, 3, 4, 10, 11}}}) {
        AdsMgr::S()->InitRemoteInterCd(test.text);
        std::vector<int> levels{1, 3, 4, 10, 11};
        std::erase_if(levels, [](int level) { return !AdsMgr::S()->IsTimeShowAble(level); });
        EXPECT_EQ(levels, test.allowedLevels) << test.text;
    }
}

TEST_F(AdsMgrTest, ABannersRevenueIsCountedOnce) {
    Start();
    const Platform::AdInfo ad{.unitId = "b1", .format = "BANNER", .networkName = "AppLovin_Exchange", .revenue = -1};
    // Both signals carry the same ad, yet one impression is expected. Its revenue of -1 is
    // reported as an ecpm of 0 in one event and unchanged in the other.
    for (const AdSignal signal : {AdSignal::RevenuePaid, AdSignal::Expanded})
        m_Mediator.Raise(AdFormat::Banner, {signal, "b1", ad});

    EXPECT_THAT(
        Sent("firebase", "w_ad_imp"),
        ElementsAre(
            R"({"type":"0","ecpm":"0","m_ecpm":"0","sdk_name":"5","m_sdk_name":"65","pid":"b1","m_pid":"b1"})"));
    EXPECT_THAT(Sent("firebase", "Ad_Impression_Revenue"), ElementsAre(StartsWith(R"({"value":"-1",)")));
    EXPECT_THAT(Labels("s_ads_banner_expanded"), SizeIs(1));
    EXPECT_EQ(ADs::TransSdkName("AdMob"), "99");
}

}  // namespace
}  // namespace Pellam
