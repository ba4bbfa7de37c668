/*
 * Follows ad requests made through the displayer from placement to result, over an exchange that
 * the test answers by hand. The constructor sets up units and placements that differ in waiting
 * time, interval, reward when disabled and second ad, and each test picks the placement whose rule
 * it needs. Show sends a request and records its result as text, while Raise plays the part of the
 * ad network. A missing result is meaningful too: the request is still open, or was refused
 * without an answer.
 */
#include "engine/app/Prefs.h"
#include "pellam/tables/ConfigTables.h"
#include "reserve/pellam/ads/AdExtensions.h"
#include "reserve/pellam/ads/views/AdDisplayer.h"
#include "tests/pellam/ads/AdModelTest.h"

namespace Pellam {
namespace {

using namespace testing;

class DisplayerTest : public AdModelTest {
protected:
    DisplayerTest() {
        // An interval of 0 gives the top grade, which always allows a second interstitial.
        TDRemoteConfigTable::Parse(Table({"Id,Value", "show_inter_time,0#0", "secinter_time,0"}));
        SetUpModel({"video,2,Reward0,1", "inter,1,Inter0,1", "second,1,Inter1,1", "spare,1,Inter1,0"},
                   {"MainReward,Reward0,,1,0,0,-1,5", "Hasty,Reward0,,1,0,0,-1,0", "Slow,Reward0,,1,0,30,-1,0",
                    "Gift,Reward0,,0,1,0,-1,0", "Off,Reward0,,0,0,0,-1,0", "Break,Inter0,Inter1,1,0,0,-1,5",
                    "Chain,Reward0,Inter1,1,0,0,-1,5", "Brief,Reward0,Inter1,1,0,0,-1,0"});
        // The units of one interface begin to load about 3 s apart, so 8 s is enough for both
        // units of Inter1.
        Wait(8);
    }

    // A request may still be open, and must not report to members that are gone.
    ~DisplayerTest() override { m_App.Quit(); }

    // A result lists the flags that were set and then the reward id: a video watched without a
    // click gives "shown earned #", and a request that ends without an ad gives "#".
    void Show(const std::string& placement, bool force = false) {
        const auto record = [this](bool isShown, bool hasEarned, bool isClicked, const std::string& id) {
            m_Results.push_back(Format("{0}{1}{2}{3}", isShown ? "shown " : "", hasEarned ? "earned " : "",
                                       isClicked ? "clicked " : "", id));
        };
        AdDisplayer::Builder()
            .SetPlacementID(placement)
            .SetRewardID("#")
            .SetForceShow(force)
            .SetOnAdShowResultCallback(record)
            .Show("Tag");
        Step(4);
    }

    // Empties the list as well, so each expectation sees only the results since the last one.
    Texts TakeResults() { return std::exchange(m_Results, {}); }

    Texts m_Results;
};

TEST_F(DisplayerTest, SomeRequestsEndWithoutAnAd) {
    // Gift is disabled but still rewards, Off is disabled and does not, and Hasty has a waiting
    // time of 0 with no ad loaded, so it ends at once.
    for (const char* placement : {"Gift", "Off", "Hasty"}) Show(placement);
    EXPECT_THAT(TakeResults(), ElementsAre("shown earned #", "#", "#"));

    ExpectError("Invalid First AD PlacementID.");
    // The unknown placement reports no result, which is why three calls leave two. Without ads a
    // request is rewarded immediately; forcing it goes the normal way and finds no ad.
    Show("Unknown");
    AdsMgr::S()->SetIsNoAdsMode(true);
    Show("Hasty");
    Show("Hasty", true);
    EXPECT_THAT(TakeResults(), ElementsAre("shown earned #", "#"));
}

TEST_F(DisplayerTest, ABlockedRequestRestartsTheInterval) {
    Raise("video", {Signal::Loaded});
    // Slow has an interval of 30 s. The second request comes 33 s after setup, counting the
    // constructor's 8, and is still blocked because the first one restarted the interval; 31 s
    // after the second, the third passes.
    for (const double seconds : {0, 25, 31}) {
        m_App.Suspend(seconds);
        Show("Slow");
    }
    EXPECT_THAT(Labels("c_ads_in_cd"), ElementsAre("Tag", "Tag"));
    EXPECT_EQ(Unit("video").showCount, 1);
}

TEST_F(DisplayerTest, WaitsForAnAdAndThenForAsLongAsItPlays) {
    Show("MainReward");
    // The placement's waiting time is 5, but the request stays open for 50 s while its unit is
    // still loading. The 70 s after that go beyond a minute as well, so time on screen does not
    // end a video.
    Play("until AdDisplayer.m_LoadingRoot 0\nwait 50");
    Raise("video", {Signal::Loaded});
    Play("gone AdDisplayer.m_LoadingRoot 0\nwait 70");
    EXPECT_EQ(Unit("video").sceneId, "Tag");
    // The final Loaded refills the unit for the second request below.
    Raise("video", {Signal::Shown, Signal::Clicked, Signal::Rewarded, Signal::Closed, Signal::Loaded});
    EXPECT_THAT(TakeResults(), ElementsAre("shown earned clicked #"));
    EXPECT_THAT(Labels("ShowAD"), ElementsAre("Tag-request", "Tag-0"));

    Show("MainReward");
    Raise("video", {Signal::Shown, Signal::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("shown #"));
}

TEST_F(DisplayerTest, NoRequestWaitsLongerThanAMinute) {
    Show("MainReward");
    // The minute runs from the request: nothing at 59 s, even after a failed load, and an end by
    // 61 s.
    Wait(30);
    Raise("video", {Signal::LoadFailed});
    Wait(29);
    EXPECT_THAT(m_Results, IsEmpty());
    Wait(2);
    EXPECT_THAT(TakeResults(), ElementsAre("#"));

    ExpectError("timed out");
    Raise("inter", {Signal::Loaded});
    Show("Break");
    Wait(61);
    EXPECT_EQ(Unit("inter").showCount, 1);
    EXPECT_THAT(TakeResults(), ElementsAre("#")) << "an interstitial's minute includes its time on screen";
}

TEST_F(DisplayerTest, OnlyPaidInstallsSeeASecondAdWhichLoadsDoNotDisturb) {
    Raise("second", {Signal::Loaded});
    // The status must match whatever its case and surrounding spaces. The organic round ends after
    // the first ad, while the other goes on to the second ad and stays open, so one result is
    // there.
    for (const char* status : {"organic", " Non-Organic "}) {
        Engine::Prefs::SetString("AppsFlyerAttr", status);
        Raise("inter", {Signal::Loaded});
        Show("Break");
        Raise("inter", {Signal::Shown, Signal::Closed});
    }
    EXPECT_THAT(TakeResults(), ElementsAre("shown earned #"));
    EXPECT_EQ(Unit("second").showCount, 1);

    // This unit shares Inter1 with the ad on screen, and its signals must not end the request.
    Raise("spare", {Signal::Loaded, Signal::LoadFailed});
    EXPECT_THAT(m_Results, IsEmpty());
    Raise("second", {Signal::Shown, Signal::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("shown earned #"));
}

TEST_F(DisplayerTest, ASecondAdThatNeverComesLeavesTheReward) {
    Engine::Prefs::SetString("AppsFlyerAttr", "non-organic");
    // Brief does not wait for its second ad and reports at once. Chain waits until the minute is
    // over, and then still reports the reward that the first video earned.
    for (const char* placement : {"Brief", "Chain"}) {
        Raise("video", {Signal::Loaded});
        Show(placement);
        Raise("video", {Signal::Shown, Signal::Rewarded, Signal::Closed});
    }
    EXPECT_THAT(m_Results, SizeIs(1));
    Wait(61);
    EXPECT_THAT(m_Results, ElementsAre("shown earned #", "shown earned #"));
}

TEST_F(DisplayerTest, PlayAdPaysOnlyForAWholeVideo) {
    const auto& rewards = Heard(EngineEventID::OnRewardAdsSuccess);
    const auto play = [&] {
        CustomExtensions::PlayAd(
            "Tag", [this](bool) { m_Results.push_back("paid"); }, [this] { m_Results.push_back("failed"); }, "Reward0",
            "MainReward");
        Wait(0.5);
    };
    // Nothing is loaded yet, so the player sees a message and neither callback runs; the three
    // results below all come from the loop.
    play();
    EXPECT_THAT(ShownTexts(), Contains(kVideoNotReadyMessage));

    m_Exchange.SetManual(false);
    Raise("video", {Signal::Loaded});
    // All three videos carry this transaction id, but it is reported as repeated only once.
    Unit("video").lineItem.transactionId = "t1";
    for (const char* answer : {"skip", "fail", "reward"}) {
        Play(std::string("ads ") + answer);
        play();
        Wait(3);
    }
    EXPECT_THAT(m_Results, ElementsAre("failed", "failed", "paid"));
    EXPECT_THAT(rewards, SizeIs(1));
    EXPECT_THAT(Labels("RepeatTid"), ElementsAre("t1"));
}

}  // namespace
}  // namespace Pellam
