/*
 * Checks what a finished battle pays by comparing the returned rewards, the player's record and
 * the saved copy. Each victory rewrites row 1 of the level table, parses it and settles level 1
 * with a new controller; a defeat takes the kill count from the shared battle data instead. Coins
 * are compared as differences, because the record keeps what earlier settlements in the same test
 * have paid.
 */
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/world/battle/rewards/FallSettlementCtrl.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using Define::LevelResult;
using testing::ElementsAre;

constexpr int kShotgun = 101030100;

class SettlementTest : public Testing::GameTest {
protected:
    // Text for the table cells, with entries split by semicolons and fields by commas. The last
    // field of a count, pool or star entry is its weight: "9,0;3,1" can't give 9 and so gives 3.
    // Members left out are empty strings.
    struct Drops {
        std::string fixed, count, pool, weapons, stars;
    };

    SettlementTest() { LoadRecord(); }

    static std::vector<FallInfo> Win(const Drops& drops) {
        std::string table = Testing::ReadTable("Level");
        // All five columns are overwritten, even with empty text, so nothing from the real table
        // leaks into a draw. The first pair spells out its type because the bare braces after it
        // take theirs from it.
        for (const auto& [column, value] : {std::pair{"FixedFall", drops.fixed},
                                            {"FallCnt", drops.count},
                                            {"FallPool", drops.pool},
                                            {"WeaponPool", drops.weapons},
                                            {"WeaponStar", drops.stars}}) {
            table = Testing::WithCell(table, "1", column, value);
        }
        TDLevelTable::Parse(table);
        return FallSettlementCtrl().FallSettlement(1, LevelResult::Victory);
    }

    static BigInteger Coins() { return Record().GetCoins(); }
    static std::vector<int> IdsOf(const std::vector<FallInfo>& rewards) {
        std::vector<int> ids;
        for (const FallInfo& reward : rewards) ids.push_back(reward.iD);
        return ids;
    }
};

// Two fixed rewards and a count of 3 leave one draw. The pool's first entry has weight 0, so the
// second is drawn: id 0 with count kind 1, which pays 3 times the battle coin. With the fixed 7
// coins that makes 3 times the base plus 7.
TEST_F(SettlementTest, AVictoryFillsTheCountWithDrawsGrantsQuietlyAndMovesOn) {
    const BigInteger before = Coins();
    // Asked for before the settlement so that an event sent during it would be recorded; otherwise
    // the empty list at the end would prove nothing.
    Heard(EventID::OnUIUpdatePropCount);
    EXPECT_THAT(IdsOf(Win({.fixed = "0,7,1;1,2,1", .count = "9,0;3,1", .pool = "2,0,1,0;0,1,3,5"})),
                ElementsAre(0, 1, 0));
    EXPECT_EQ(Coins() - before, ValueExtensions::ShootBattleCoin(1, false) * 3 + 7);
    EXPECT_EQ(Record().currentIdleLevel, 2);
    EXPECT_TRUE(Heard(EventID::OnUIUpdatePropCount).empty());
}

// A count of 4 less two fixed rewards leaves two draws. Pool id 9 passes each on to the weapon
// pool, where the shotgun is the sole choice. The first copy is new and the second finds it owned,
// although both come from one settlement.
TEST_F(SettlementTest, ADrawnWeaponComesFirstAndADuplicateIsMarked) {
    const auto rewards =
        Win({.fixed = "0,7,1;1,2,1", .count = "4,1", .pool = "9,0,1,1", .weapons = "101030100,1,1", .stars = "2,1"});
    ASSERT_THAT(IdsOf(rewards), ElementsAre(kShotgun, kShotgun, 0, 1));
    EXPECT_FALSE(rewards[0].haveProp);
    EXPECT_TRUE(rewards[1].haveProp);
    EXPECT_EQ(Record().propDatas.GetData(kShotgun)->star, 2);
}

// The higher star goes to the front, and 1 and 2, which tie, come out in reverse order. A stable
// sort would give 3, 1, 2 and fail here.
TEST_F(SettlementTest, SortingSwapsEqualStars) {
    std::vector<FallInfo> rewards{{.iD = 1}, {.iD = 2}, {.iD = 3, .star = 2}};
    FallSettlementCtrl::SortByStar(rewards);
    EXPECT_THAT(IdsOf(rewards), ElementsAre(3, 2, 1));
}

TEST_F(SettlementTest, ADrawThatTheTableLeavesUndefinedIsLoggedAndTheRestIsPaid) {
    // With one fixed reward, a count of 2 asks for one draw, and each case breaks that draw at a
    // different table. The first case has no count at all, so nothing is drawn and nothing may be
    // logged.
    const std::pair<Drops, std::string> cases[] = {
        {{.count = "", .pool = "0,0,5,1"}, ""},
        {{.count = "2,1", .pool = ""}, "FallPool has nothing"},
        {{.count = "2,1", .pool = "0,0,5,0"}, "FallPool has nothing"},
        {{.count = "2,1", .pool = "0,7,5,1"}, "unknown count kind 7"},
        {{.count = "2,1", .pool = "9,0,1,1", .weapons = "", .stars = "1,1"}, "WeaponPool has nothing"},
        {{.count = "2,1", .pool = "9,0,1,1", .weapons = "101030100,1,1", .stars = "1,0"}, "WeaponStar has nothing"},
    };
    AllowError("is left out");
    // Taken by value because the loop fills in the fixed reward. The log capture is new in each
    // round, so a complaint from an earlier case can't satisfy a later one.
    for (auto [drops, complaint] : cases) {
        SCOPED_TRACE(complaint);
        const Testing::LogCapture log;
        const BigInteger before = Coins();
        drops.fixed = "0,7,1";
        EXPECT_THAT(IdsOf(Win(drops)), ElementsAre(0));
        EXPECT_EQ(Coins() - before, 7);
        EXPECT_EQ(log.Count(complaint.empty() ? "is left out" : complaint), complaint.empty() ? 0 : 1);
    }
}

TEST_F(SettlementTest, ADefeatPaysForAtLeastFiveKillsAndKeepsTheDay) {
    // Two kills are raised to the minimum of five, while eight are paid as they are.
    for (const auto& [kills, paid] : {std::pair{2, 5}, {8, 8}}) {
        const BigInteger before = Coins();
        FpsBattleData::S()->deadEnemyCount = kills;
        const auto rewards = FallSettlementCtrl().FallSettlement(1, LevelResult::Defeated);
        ASSERT_THAT(IdsOf(rewards), ElementsAre(0));
        EXPECT_EQ(rewards[0].count, ValueExtensions::ShootBattleCoin(1, false) * paid);
        EXPECT_EQ(Coins() - before, rewards[0].count);
    }
    EXPECT_EQ(Record().currentIdleLevel, 1);
}

TEST_F(SettlementTest, WhatABattlePaysIsOnDiskBeforeItsCardsAreShown) {
    FpsBattleData::S()->deadEnemyCount = 6;
    FallSettlementCtrl().FallSettlement(1, LevelResult::Defeated);
    // Read with no step or wait after the settlement, so a save put off to a later frame would
    // fail.
    std::shared_ptr<GameData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetCoins(), Coins());

    // The two fixed rewards already fill the count of 2, so the empty pool is not drawn from and
    // no complaint is logged.
    Win({.fixed = "0,7,1;1,2,1", .count = "2,1"});
    // The saved copy has to be fetched again, since the one above was read before this victory.
    saved = SavedRecord();
    EXPECT_EQ(saved->GetCoins(), Coins());
    EXPECT_EQ(saved->GetDiamond(), Record().GetDiamond());
    EXPECT_EQ(saved->currentIdleLevel, 2);
}

}  // namespace
}  // namespace Torvane::Game
