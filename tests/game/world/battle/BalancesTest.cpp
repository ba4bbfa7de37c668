/*
 * Plays battles from the home screen by tapping the real panels and compares coins, diamonds,
 * stamina and the current day before and after. The constructor rewrites the drop tables of days 2
 * and 3 so that the payout is fixed. Each test then sets off, ends the battle in some way,
 * collects if there is a result panel, and checks the balances at home. Balances carry over from
 * one battle to the next within a test, so the expected values build on each other.
 */
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDTask.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

constexpr int kTwinSmgs = 101020100;

// Whole battles through the pointer, from the go button back to the home screen. Nothing else earns meanwhile: there is
// no factory or task, stamina is above its cap, and each day's pool has one entry.
class BalancesTest : public Testing::GameTest {
protected:
    BalancesTest() {
        BootToHome();
        std::string days = Testing::ReadTable("Level");
        for (const char* day : {"2", "3"}) {
            days = Testing::WithCell(days, day, "FallCnt", "3,1");
            days = Testing::WithCell(days, day, "FallPool", "1,0,4,1");
        }
        // The expected diamonds fit three drops a day with the fixed ones counted among them. Day
        // 2 has one fixed drop and two from the pool, 2 * 4 = 8; day 3 has two fixed and one from
        // the pool, 4 more, which makes 12.
        days = Testing::WithCell(days, "2", "FixedFall", "0,300,1");
        TDLevelTable::Parse(Testing::WithCell(days, "3", "FixedFall", Format("0,700,1;{0},1,1", kTwinSmgs)));
        PropMgr::S()->AddPropByType(Define::PropType::Stamina, 10);
        Record().currentIdleLevel = 2;
        Record().curTaskID = TDTaskTable::count();
    }

    // Waits for the target first, since panels open over several frames and a tap sent too early
    // would find nothing.
    void Tap(std::string_view target) { Play(Format("until {0} 200\ntap {0}", target)); }
    void SetOff() {
        Tap("IdlePanel.m_BtnGo");
        Tap("StartBattlePanel.m_BtnFight");
        Play("until GamingPanel\ngone LoadingPanel");
    }
    void Collect(std::string_view result) {
        Tap(Format("{0}.m_BtnOpen", result));
        Tap("FallSettlementPanel.m_BtnStepClick");
        Tap("FallSettlementPanel.m_BtnGet");
    }
    // Compares the saved record and the labels on screen, so a balance that is right in one and
    // stale in the other fails.
    void ExpectAtHome(int day, const BigInteger& coins, int diamonds, int stamina) {
        Play("until IdlePanel\ngone LoadingPanel\nwait 4");
        EXPECT_EQ(Record().currentIdleLevel, day);
        EXPECT_EQ(Record().GetCoins(), coins);
        EXPECT_EQ(Play("text TopInfoPanel.m_TxtCoin\ntext TopInfoPanel.m_TxtDiamond\ntext TopInfoPanel.m_TxtStrength"),
                  Format("{0}\n{1}\n{2}/30\n", BigIntToShortHelper::BigToShortString(coins), diamonds, stamina));
    }
};

TEST_F(BalancesTest, AnOrdinaryDayAndADragonDayPayTheirDrops) {
    SetOff();
    Play("fight");
    Collect("VictoryPanel");
    ExpectAtHome(3, 1300, 8, 39);

    SetOff();
    Play("fight");
    Collect("VictoryPanel");
    // Coins go from 1300 to 2000 through the fixed 700. Stamina falls by 5 here, from 39 to 34,
    // where the ordinary day took 1 from 40.
    ExpectAtHome(4, 2000, 12, 34);
    EXPECT_TRUE(Record().propDatas.HaveProp(kTwinSmgs));
}

TEST_F(BalancesTest, ARetreatPaysNothingAndADefeatPaysForFiveKills) {
    SetOff();
    Play("try fight 10");
    Tap("GamingPanel.m_BtnPause");
    Tap("GameSettingPanel.m_BtnRetreat");
    // The retreat leaves the day at 2 and the coins at 1000, but the stamina spent on setting off
    // is not given back.
    ExpectAtHome(2, 1000, 0, 39);

    AllowError("我死了");
    Play("allow 我死了");
    SetOff();
    // No shots are played after setting off, so the battle runs until the player falls. The day
    // stays at 2, and the second start brings the stamina to 38.
    Collect("DefeatedPanel");
    ExpectAtHome(2, ValueExtensions::ShootBattleCoin(2, false) * 5 + 1000, 0, 38);
}

}  // namespace
}  // namespace Torvane::Game
