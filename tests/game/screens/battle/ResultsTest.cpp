/*
 * Covers the end of a battle: the victory or defeat panel, the reward cards, the payment and the
 * way home. A test either kills the boss or the player in a real battle, or calls Settle to open
 * the settlement directly. Rewards come from the level table, so SetRewards must rewrite it before
 * the settlement opens. The record is paid when the settlement opens, while cards and taps only
 * present the result, and TapTwice shows that nothing is paid again.
 */
#include "engine/app/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/tables/TDLevel.h"
#include "game/world/battle/rewards/FallItem.h"
#include "pellam/ads/AdsMgr.h"
#include "tests/game/screens/battle/ScreensFixture.h"

namespace Torvane::Game {
namespace {

using testing::HasSubstr;

const std::string kTurnAll = "FallSettlementPanel.m_BtnStepClick";
const std::string kCollect = "FallSettlementPanel.m_BtnGet";

class ResultsTest : public ScreensFixture {
protected:
    // That day then pays these rewards and no others.
    static void SetRewards(int day, const std::string& rewards) {
        const std::string row = Base::ToString(day);
        const std::string table = Testing::WithCell(Testing::ReadTable("Level"), row, "FixedFall", rewards);
        // Works on the text that the first replacement returned, so that a single Parse takes in
        // both changes.
        TDLevelTable::Parse(Testing::WithCell(table, row, "FallCnt", ""));
    }
    // Without the battle before it.
    void Settle(const std::string& rewards) {
        // Takes the day from the record each time, since a victory can move it on between two
        // calls.
        SetRewards(Record().currentIdleLevel, rewards);
        UIMgr::S()->OpenPanel(UIID::FallSettlementPanel, Args{Define::LevelResult::Victory});
        Wait(2.5);
    }
    static std::vector<Handle<FallItem>> Cards() {
        return UIMgr::S()->FindPanel(UIID::FallSettlementPanel)->Object().GetComponentsInChildren<FallItem>();
    }
    static void TapTwice(const std::string& target) {
        const auto button = Shown<Engine::Button>(target);
        button->OnPointerClick({});
        // The first click may have destroyed the button, so the handle is checked before it is
        // used again.
        if (button) button->OnPointerClick({});
    }
    void CollectAndGoHome() {
        TapTwice(kCollect);
        Play("until IdlePanel\ngone LoadingPanel");
        EXPECT_FALSE(IsOpen(UIID::FallSettlementPanel));
    }

    // Read once the base class has brought the game to its home screen, and so before the test
    // body changes anything.
    const BigInteger m_Coins = Record().GetCoins();
};

TEST_F(ResultsTest, AVictoryIsPaidOnceAsTheChestOpensAndEndsWithAnInterstitial) {
    // Each entry is an item, an amount and a third number: here 300 coins, 20 diamonds and 3
    // stamina.
    SetRewards(7, "0,300,1;1,20,1;2,3,1");
    AdsMgr::S()->InitRemoteInterCd("7|0|0|0");  // None up to day 7, and then no cooldown.
    EnterBattle(7);
    Hurt(CallBoss());
    Play("until VictoryPanel\nwait 1.2");
    EXPECT_THAT(Reported("play_map_battle_victory"), HasSubstr(R"("battlelv":"6")"));
    EXPECT_EQ(Record().GetCoins(), m_Coins);

    TapTwice("VictoryPanel.m_BtnOpen");
    Step(2);
    // Two taps and this extra opening ask for the settlement three times, yet the 300 coins may be
    // paid only once.
    UIMgr::S()->OpenPanel(UIID::FallSettlementPanel, Args{Define::LevelResult::Victory});
    Step(2);
    EXPECT_EQ(Record().GetCoins(), m_Coins + 300);

    Play("until " + kTurnAll);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Card 0 is clicked twice, so three clicks turn only two cards. The button that turns all must
    // stay until the third is turned.
    for (const int card : {0, 0, 1}) cards[card]->GetComponent<Engine::Button>()->OnPointerClick({});
    EXPECT_TRUE(IsShown(kTurnAll));
    cards[2]->GetComponent<Engine::Button>()->OnPointerClick({});
    EXPECT_FALSE(IsShown(kTurnAll));
    // The top bar holds the diamonds back until they are collected, and shows the 20 at home.
    Play("wait 1\nexpect TopInfoPanel.m_TxtDiamond 0");

    CollectAndGoHome();
    Play("expect TopInfoPanel.m_TxtDiamond 20");
    EXPECT_EQ(Record().GetCoins(), m_Coins + 300);
    // A reward may lift stamina above its maximum. EnterBattle takes none, so the whole 3 is on
    // top.
    EXPECT_EQ(Record().staminaCounts, Define::MAX_SAMINA + 3);
    EXPECT_EQ(Record().currentIdleLevel, 8);
    EXPECT_THAT(Reported("s_ads_inter_success"), HasSubstr("CloseGame"));
}

TEST_F(ResultsTest, ADefeatPaysItsKillsOnceAndKeepsTheDay) {
    // The player's death logs this message, so it is allowed both for the test and for the scripts
    // that Play runs.
    AllowError("我死了");
    Play("allow 我死了");
    EnterBattle(7);
    Battle().deadEnemyCount = 9;
    Hurt(Battle().playerId);
    Play("until DefeatedPanel\nwait 1.2");
    EXPECT_THAT(Reported("play_map_battle_defeated"), HasSubstr(R"("battlelv":"7")"));
    EXPECT_EQ(Engine::Prefs::GetInt("first_lose", 0), 1);

    TapTwice("DefeatedPanel.m_BtnOpen");
    Play("until " + kTurnAll);
    EXPECT_EQ(Cards().size(), 1u);
    TapTwice(kTurnAll);
    Wait(0.5);
    CollectAndGoHome();
    // Nine kills at the day's rate for a defeat; the panel was opened and collected with double
    // taps, and a second payment would make it eighteen.
    EXPECT_EQ(Record().GetCoins(), m_Coins + ValueExtensions::ShootBattleCoin(7, false) * 9);
    EXPECT_EQ(Record().currentIdleLevel, 7);
}

TEST_F(ResultsTest, AnyNumberOfRewardsCanBeCollectedAndCardsNeverOverlap) {
    std::string rewards;
    for (size_t count = 0; count <= 6; ++count) {
        SCOPED_TRACE(count);
        const int diamonds = Record().diamondCounts;
        Settle(rewards);
        EXPECT_EQ(Record().diamondCounts, diamonds + static_cast<int>(count));

        const auto cards = Cards();
        // A sixth reward is still paid, but then no cards are laid out at all.
        EXPECT_EQ(cards.size(), count <= 5 ? count : 0);
        for (const auto& a : cards) {
            for (const auto& b : cards) {
                // Measured in the first card's own space, so the canvas's scale does not matter.
                // Two cards are clear of each other if they are far enough apart on either axis.
                const Vector3 apart = glm::abs(a->Object().InverseTransformPoint(b->Object().GetPosition()));
                EXPECT_TRUE(a == b || apart.x >= 216 || apart.y >= 284);
            }
        }
        // Without cards there is nothing to turn, and the round goes straight to collecting.
        if (!cards.empty()) Play("tap " + kTurnAll + "\nwait 0.5");
        Play("tap " + kCollect + "\nuntil LoadingPanel\ngone LoadingPanel\nwait 5");
        // The first entry takes no semicolon, so the list never starts with an empty reward.
        rewards += count == 0 ? "1,1,1" : ";1,1,1";
    }
}

TEST_F(ResultsTest, ARewardWithoutACardDoesNotHoldUpTheRest) {
    const int uniform = Record().basementDatas.GetData(0)->clothesId;
    Settle(Format("{0},1,1;0,5,1", uniform));
    EXPECT_TRUE(Record().propDatas.HaveProp(uniform));
    // The uniform has gone into the record but gets no card, so the coins' card stands alone and
    // must still turn and be collected.
    ASSERT_EQ(Cards().size(), 1u);
    Play("tap FallConsumeItem\nwait 0.7\nexpect FallConsumeItem.m_TxtCnt +5\ntap " + kCollect + "\nuntil WorldUI_Coin");
}

TEST_F(ResultsTest, AWeaponsCardShowsWhatThePlayerHasNow) {
    const auto pistol = Record().propDatas.GetData(kPistol);
    pistol->SetStar(2);
    // With the 2 from the reward this makes 30 of 50, or 0.6. The card therefore reads the record
    // after the payment.
    pistol->AddClip(28);
    Settle(Format("{0},2,1", kPistol));
    Play(R"(tap FallWeaponItem
            wait 0.7
            expect FallWeaponItem.m_TxtIsNew HAS
            expect FallWeaponItem.m_TxtCnt x2
            expect FallWeaponItem.m_TxtProgress 30/50)");
    EXPECT_FLOAT_EQ(Shown<Engine::Slider>("FallWeaponItem.m_SldProgress")->GetValue(), 0.6f);
    UIMgr::S()->ClosePanelAsUIID(UIID::FallSettlementPanel);

    // For a weapon the third number is its stars. With five there is nothing left to fill, so the
    // card says MAX.
    Settle(Format("{0},1,5", kRailgun));
    Play(R"(tap FallWeaponItem
            wait 0.7
            expect FallWeaponItem.m_TxtIsNew NEW
            expect FallWeaponItem.m_TxtProgress MAX)");
    EXPECT_EQ(Drive::Target("FallWeaponItem.m_StarRoot").FindShown()->GetChildCount(), 5);
}

TEST_F(ResultsTest, TheUnlockPanelPresentsAFactorysWeapon) {
    UIMgr::S()->OpenPanel(UIID::UnlockWeaponPanel, Args{Record().basementDatas.GetData(0)->weaponBaseId});
    // Play returns the text it read, so the name is taken before the tap closes the panel.
    EXPECT_THAT(Play("wait 0.5\ntext UnlockWeaponPanel.m_TxtName\ntap UnlockWeaponPanel.m_BtnGet"),
                HasSubstr("Carbine"));
    EXPECT_FALSE(IsOpen(UIID::UnlockWeaponPanel));
}

}  // namespace
}  // namespace Torvane::Game
