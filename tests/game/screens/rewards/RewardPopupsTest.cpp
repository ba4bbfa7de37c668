/*
 * Drives the popups that pay coins, time boosts or diamonds, by tapping their buttons, playing
 * rewarded videos and moving the game's clock, and then reads the player's record. Each test
 * compares what was paid with a sum worked out from the same economy functions the game uses.
 * CoinsGained runs on through a test, so later checks expect the total of all payments so far and
 * not just the last one. The recurring questions are whether a second tap or a missed video pays,
 * whether a payment outlives its popup, and whether it reaches the disk.
 */
#include "engine/ui/Pointer.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/Moment.h"
#include "tests/game/screens/OfferFixture.h"

namespace Torvane::Game {
namespace {

using RewardPopups = OfferFixture;

BigInteger OfflineCoins(int seconds) { return ValueExtensions::OfflineCoin(5, seconds); }

TEST_F(RewardPopups, FreeCoinsPayOnceForAWholeVideoAndThenCoolDown) {
    Play("tap IdlePanel.m_BtnFreeCoin\nuntil GetCoinPanel");
    // Worked out before any video is watched, from the count the opened panel left in the record,
    // so that nothing the payout changes can slip into the expected sum.
    const BigInteger offer = ValueExtensions::IdleBattleCoin(kDay, false, false) * Record().freeCoinCount;
    // An offer of zero would let the later equality hold with nothing paid.
    ASSERT_GT(offer, 0);
    MissEveryVideo("GetCoinPanel.m_BtnGet");
    EXPECT_EQ(CoinsGained(), 0);

    Watch("GetCoinPanel.m_BtnGet", 2);
    // Another video's length goes by, so that a second video started by the second tap would have
    // had time to pay as well.
    Wait(kVideoSeconds);
    EXPECT_EQ(CoinsGained(), offer);
    EXPECT_FALSE(IsOpen(UIID::GetCoinPanel));
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));

    Open(UIID::GetCoinPanel);
    EXPECT_FALSE(IsShown("GetCoinPanel.m_BtnGet"));
    // The prefix admits 50 to 59 seconds left, as in 00:00:57: the minute has started to run, and
    // a panel still reading 00:01:00 would fail.
    EXPECT_THAT(Play("text GetCoinPanel.m_TxtTime"), testing::StartsWith("00:00:5"));
    Play("until GetCoinPanel.m_BtnGet 60");
    EXPECT_FALSE(IsShown("GetCoinPanel.m_TxtTime"));
}

TEST_F(RewardPopups, OfflineCoinsArePaidOnceAndForAnHourAtMost) {
    // 5400 seconds are 90 minutes away, yet the popup reads 60/60Min and the payment further down
    // is that of 3600 seconds.
    Open(UIID::OfflineRewardsPanel, {5400});
    Play("expect OfflineRewardsPanel.m_TxtOfflineTime 60/60Min");
    MissEveryVideo("OfflineRewardsPanel.m_BtnGetDouble");
    EXPECT_EQ(CoinsGained(), 0);

    // One popup gets two taps on the plain button and then a try at the doubling one. Together
    // they may bring one hour's coins, neither two nor three.
    Tap("OfflineRewardsPanel.m_BtnGet", 2);
    Watch("OfflineRewardsPanel.m_BtnGetDouble");
    EXPECT_EQ(CoinsGained(), OfflineCoins(3600));
    EXPECT_FALSE(IsOpen(UIID::OfflineRewardsPanel));
}

TEST_F(RewardPopups, AVideoDoublesOfflineCoinsUnlessTheyWereCollectedMeanwhile) {
    Open(UIID::OfflineRewardsPanel, {600});
    Watch("OfflineRewardsPanel.m_BtnGetDouble", 2);
    EXPECT_EQ(CoinsGained(), OfflineCoins(600) * 2);

    // A phone may be slow to bring its video up over the buttons.
    Open(UIID::OfflineRewardsPanel, {600});
    // Looked up before the video is asked for, because the click has to reach this button even
    // when something has since come to lie over it.
    const auto collect = Drive::Target("OfflineRewardsPanel.m_BtnGet").Require();
    Tap("OfflineRewardsPanel.m_BtnGetDouble");
    Engine::Pointer::SendClick(collect);
    Wait(kVideoSeconds);
    // The first popup paid 2 shares of 600 seconds and the second paid 1 for the plain button,
    // which makes 3. A total of 5 would mean that the video still paid its double after the
    // collecting.
    EXPECT_EQ(CoinsGained(), OfflineCoins(600) * 3);
}

TEST_F(RewardPopups, CollectedOfflineCoinsAreSavedAtOnce) {
    for (const char* button : {"m_BtnGet", "m_BtnGetDouble"}) {
        Open(UIID::OfflineRewardsPanel, {600});
        // Cleared once the popup is open, so that a flag found set at the end speaks of the
        // collecting and not of anything before it.
        PlayerInfoMgr::dataDirtyRecorder()->SetIsDirty(false);
        Watch(Format("OfflineRewardsPanel.{0}", button));
        EXPECT_GT(CoinsGained(), 0) << button;
        EXPECT_FALSE(PlayerInfoMgr::dataDirtyRecorder()->GetIsDirty()) << button;
    }
}

TEST_F(RewardPopups, AResumeKeepsTheLargerUnclaimedAmount) {
    // 600 seconds away are replaced by 1800, which read as 30 minutes. The 400 that follow are
    // fewer and change nothing. Adding the three up would have shown 46 minutes instead.
    Play(R"(suspend 600
            until OfflineRewardsPanel
            suspend 1800
            wait 1
            expect OfflineRewardsPanel.m_TxtOfflineTime 30/60Min
            suspend 400
            wait 1
            expect OfflineRewardsPanel.m_TxtOfflineTime 30/60Min
            tap OfflineRewardsPanel.m_BtnGet)");
    // Kept as the base for the second payment. Its 15 minutes are fewer than the 30 just
    // collected, so a claimed amount must no longer take part in the comparison, or the popup
    // would go on reading 30.
    const BigInteger first = CoinsGained();
    EXPECT_GE(first, OfflineCoins(1800));

    // The popup is still on its way out when the next earnings arrive.
    Play(R"(suspend 900
            wait 1
            expect OfflineRewardsPanel.m_TxtOfflineTime 15/60Min
            tap OfflineRewardsPanel.m_BtnGet)");
    EXPECT_GE(CoinsGained() - first, OfflineCoins(900));
}

TEST_F(RewardPopups, OfflinePopupPaysNothingWhenClosedOrOpenedWithoutATime) {
    // The first popup is closed unclaimed and the second gets no time at all, so a payment here
    // would mean that the 600 seconds had been carried over.
    Open(UIID::OfflineRewardsPanel, {600});
    Play("tap OfflineRewardsPanel.m_BtnClose\nwait 1");
    Open(UIID::OfflineRewardsPanel);
    Tap("OfflineRewardsPanel.m_BtnGet");
    Watch("OfflineRewardsPanel.m_BtnGetDouble");
    EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(RewardPopups, EachIncomeVideoAddsAQuarterHourAndEveryThirdPaysDiamonds) {
    // The reference is taken before the first video and read again after each one, since the list
    // behind it grows as events arrive.
    const auto& begun = Heard(EventID::OnDoubleIncomeBegin);
    const auto isLit = [](int node) {
        const auto lit = Drive::Target(Format("DoubleIncomePanel.m_ImgYellowBgList[{0}]", node)).FindShown();
        return lit && lit->GetComponent<Engine::Graphic>()->IsEnabled();
    };
    Open(UIID::DoubleIncomePanel);
    MissEveryVideo("DoubleIncomePanel.m_BtnGet");
    Play("expect DoubleIncomePanel.m_TxtTimeRemain 00:00:00");
    EXPECT_THAT(begun, testing::IsEmpty());

    for (int video = 1; video <= 4; ++video) {
        SCOPED_TRACE(video);
        Watch("DoubleIncomePanel.m_BtnGet", 2);
        EXPECT_EQ(std::ssize(begun), video);
        // Four videos add up to 3600 seconds. The margin of 20 covers the time that runs off while
        // the videos themselves play.
        EXPECT_NEAR(Record().GetDoubleIncomeRemainTime(), 900 * video, 20);
        EXPECT_EQ(Record().GetDiamond(), video < 3 ? 0 : 60);
        // Videos 1 and 2 light one node and then two, the third puts all of them out as it pays
        // its 60 diamonds, and the fourth lights the first node again.
        for (int node = 1; node <= 3; ++node) EXPECT_EQ(isLit(node), node <= video % 3);
    }
    EXPECT_THAT(Play("text DoubleIncomePanel.m_TxtTimeRemain"), testing::StartsWith("00:59:4"));
}

TEST_F(RewardPopups, DoubleSpeedCannotBeBoughtAgainUntilItRunsOut) {
    const auto& begun = Heard(EventID::OnDoubleSpeedBegin);
    const auto& ended = Heard(EventID::OnDoubleSpeedEnd);
    Open(UIID::DoubleSpeedPanel);
    MissEveryVideo("DoubleSpeedPanel.m_BtnGet");
    EXPECT_LE(Record().GetDoubleSpeedRemainTime(), 0);

    Watch("DoubleSpeedPanel.m_BtnGet", 2);
    Watch("DoubleSpeedPanel.m_BtnGet");
    EXPECT_EQ(begun.size(), 1u);
    // Ten minutes less the few seconds the two attempts took. A second purchase would have set the
    // time back up or added to it.
    EXPECT_NEAR(Record().GetDoubleSpeedRemainTime(), 596, 2);
    // A minute that has begun counts, so the boost just bought reads whole and the last seconds don't read 0.
    Play("expect DoubleSpeedPanel.m_TxtDoubleSpeedTime 10/10Min\ntap DoubleSpeedPanel.m_BtnClose\nwait 1");

    // The end is written straight into the record, which spares the test ten minutes of play.
    Record().strSpeedRemainTime = Moment::FromNow(5);
    Open(UIID::DoubleSpeedPanel);
    Play("expect DoubleSpeedPanel.m_TxtDoubleSpeedTime 1/10Min");
    // The list may already hold earlier events, so only the increase is checked.
    const size_t endedBefore = ended.size();
    Wait(8);
    EXPECT_EQ(ended.size(), endedBefore + 1);
    Watch("DoubleSpeedPanel.m_BtnGet");
    EXPECT_EQ(begun.size(), 2u);
}

TEST_F(RewardPopups, AVideoPaysEvenIfItsPopupHasClosed) {
    // The video starts with the tap, the panel is closed under it, and then the video runs to its
    // end. The reward therefore cannot depend on the panel still being there.
    const auto closeDuringVideo = [this](UIID id, std::string_view button) {
        Open(id, {600});
        Tap(Format("{0}.{1}", EnumeratorName(id), button));
        UIMgr::S()->ClosePanelAsUIID(id);
        Wait(kVideoSeconds);
    };
    closeDuringVideo(UIID::OfflineRewardsPanel, "m_BtnGetDouble");
    EXPECT_EQ(CoinsGained(), OfflineCoins(600) * 2);

    // Asked for before the panel opens, so the payment has to agree with the count as it stood
    // then.
    const BigInteger offer = ValueExtensions::IdleBattleCoin(kDay, false, false) * Record().CreateAdCoinCount();
    closeDuringVideo(UIID::GetCoinPanel, "m_BtnGet");
    EXPECT_EQ(CoinsGained(), OfflineCoins(600) * 2 + offer);
    EXPECT_GT(Record().GetFreeCoinTime(), 0);

    closeDuringVideo(UIID::DoubleSpeedPanel, "m_BtnGet");
    EXPECT_GT(Record().GetDoubleSpeedRemainTime(), 590);

    // With two nodes already lit, this single video counts as the third and must bring the 60
    // diamonds too.
    Record().activeAdNodeCount = 2;
    closeDuringVideo(UIID::DoubleIncomePanel, "m_BtnGet");
    EXPECT_GT(Record().GetDoubleIncomeRemainTime(), 890);
    EXPECT_EQ(Record().GetDiamond(), 60);
}

TEST_F(RewardPopups, WhatAVideoPaysIsOnDiskAtOnce) {
    // Returns the record read back from disk, so that each caller can check the timer its own
    // panel sets, while the coins are compared here for all of them.
    const auto watch = [this](UIID id, std::string_view button, const Args& args = {}) {
        SCOPED_TRACE(EnumeratorName(id));
        Open(id, args);
        Watch(Format("{0}.{1}", EnumeratorName(id), button));
        // The start of the game has saved, so there is a record on disk; the question is how old it is.
        const std::shared_ptr<GameData> saved = SavedRecord();
        EXPECT_EQ(saved->GetCoins(), Record().GetCoins());
        return saved;
    };
    EXPECT_GT(watch(UIID::GetCoinPanel, "m_BtnGet")->GetFreeCoinTime(), 0);
    watch(UIID::OfflineRewardsPanel, "m_BtnGetDouble", {600});
    EXPECT_GT(watch(UIID::DoubleSpeedPanel, "m_BtnGet")->GetDoubleSpeedRemainTime(), 590);
    EXPECT_GT(watch(UIID::DoubleIncomePanel, "m_BtnGet")->GetDoubleIncomeRemainTime(), 890);
}

}  // namespace
}  // namespace Torvane::Game
