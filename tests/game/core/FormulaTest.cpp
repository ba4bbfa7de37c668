/*
 * Pins down the numbers behind prices, attack, waves and hit points, including where fractions are
 * cut off. Tests write their own values into the text of a table, parse it in place of the loaded
 * one, and then call the formulas or build the data objects that read it. The order matters:
 * tables and levels are set first, and objects that take their values from them are created or
 * reset afterwards. Events are collected in lists that keep filling while the test runs.
 */
#include "game/core/combat/BattleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/tables/GameTables.h"
#include "game/world/battle/EntityBase.h"
#include "game/world/battle/RoleData.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using namespace ValueExtensions;
using Testing::ReadTable;
using Testing::WithCell;

// The tests set the numbers that they depend on, so that tuning the game breaks none of them.
class FormulaTest : public Testing::GameTest {
protected:
    FormulaTest() { LoadRecord(); }

    // Each call starts again from ReadTable, so values from an earlier call are lost; a test
    // should pass all its numbers at once. Nothing takes effect before the final Parse.
    static void Tune(std::initializer_list<std::pair<const char*, const char*>> values) {
        std::string table = ReadTable("DataValue");
        for (const auto& [key, value] : values) table = WithCell(table, key, "Value", value);
        TDDataValueTable::Parse(table);
    }
};

TEST_F(FormulaTest, EveryTruncationStandsWhereSavesExpectIt) {
    Tune({{"weapon_price", "1.5"},
          {"player_exp", "1.5"},
          {"idle_atk", "1.5"},
          {"idle_price", "1.5"},
          {"idle_coin_1", "1.5"},
          {"idle_coin_2", "3.9"},
          {"idle_coin_boss", "7"},
          {"fps_coin_1", "1.5"},
          {"fps_coin_2", "3.9"},
          {"fps_coin_boss", "7"}});
    // The calls run while this array is built, so the tuning has to come first. 1.5^3 is 3.375,
    // cut to 3.37 before it is multiplied by 1000, which gives 3370 and not 3375. Likewise 1.5^10
    // is 57.665 and gives 57660, while 100 / 0.3 is cut to 333. Rounding at another step would
    // shift prices under existing saves.
    const std::pair<BigInteger, BigInteger> cases[] = {
        {UpgradePropPrice(3, 1000), 3370},
        {NextPlayewrLevelExp(1), 100},
        // 1.5^64 as a float, and then hundredths only of what is left.
        {NextPlayewrLevelExp(65), BigInteger(186140377088) * 100},
        {NextPlayewrLevelExp(66), BigInteger(186140377088) * 150},
        {IdleWeaponAtk(10, 2, 5, 1), 18},
        {IdleWeaponAtk(10, 2, 5, 3), 54},
        {IdleWeaponAtk(10.9f, 2, 0, 3), 10},
        {WeaponDps(100, 0.3f), 333},
        {IdleWeaponUpgradePrice(1000, 9, 0), 100},
        {IdleWeaponUpgradePrice(1000, 10, 0), 57660},
        {IdleWeaponUpgradePrice(1000, 2, 1), 2250},
        {IdleBattleCoin(2, true, true), 94},
        {ShootBattleCoin(2, true), 42},
        {OfflineCoin(2, 7200), 7200},
        {PurchaseStoreCoin(10, 1), 13},
        {ShootBattleEnemyAtk(true, 1), 0},
        {ShootBattleEnemyAtk(true, 2), 5},
    };
    // Failures are reported by position in the list, counted from 0, as the amounts alone do not
    // tell which formula is wrong.
    for (int i = 0; const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected) << "case " << i++;
}

TEST_F(FormulaTest, WavesGrowWithTheDay) {
    Tune({{"fps_enemy_base_count", "10"},
          {"fps_enemy_times", "0.5"},
          {"fps_enemy_create_time_1", "2"},
          {"fps_enemy_create_time_2", "0.5"}});
    Record().AddIdleLvl(14);
    // The battle data is reset only after the tuning and the day are in place, so that its counts
    // come from them.
    const FpsBattleData& battle = *FpsBattleData::ResetInstance();
    EXPECT_EQ(battle.ememyCount, 15);
    EXPECT_EQ(battle.enemyTimesCount, 6);
    EXPECT_EQ(battle.toNextTime, 8);
}

TEST_F(FormulaTest, CloudReplyIsTakenOnlyWhenItIsWhole) {
    // Heard returns a reference to a live list, so it is taken before the first reply and read
    // again after the last.
    const auto& switches = Heard(EventID::OnDataValueTableSwitchFinish);
    const std::string table = WithCell(ReadTable("DataValue"), "weapon_price", "Value", "1.5");
    const BigInteger before = UpgradePropPrice(3, 1000);
    // An empty reply, a web page and a table that lacks one key. The third also carries the new
    // weapon_price, so taking over the rows it does have would change the price checked below.
    for (const std::string& reply :
         {std::string(), std::string("<html>\n"), WithCell(table, "idle_hp_3", "ID", "other")}) {
        TDDataValueTable::OnGetCloudTextSuccess(reply);
    }
    EXPECT_EQ(UpgradePropPrice(3, 1000), before);
    EXPECT_TRUE(switches.empty());

    // The complete table is accepted as a whole: the new price applies and a single event
    // announces the switch.
    TDDataValueTable::OnGetCloudTextSuccess(table);
    EXPECT_EQ(UpgradePropPrice(3, 1000), 3370);
    EXPECT_EQ(switches.size(), 1u);
}

TEST_F(FormulaTest, FactoryWeaponCombinesItsThreeItemsAndPreviewsTheNextStage) {
    Tune({{"idle_atk", "2"}, {"idle_build_time", "0.5"}});
    const TDBasement& row = *TDBasementTable::GetData(0);
    // This one row replaces the weapon table, giving the factory's weapon an attack of 10, growth
    // of 1, an interval of 1 and a build time of 6.
    TDPlayerWeaponTable::Parse(
        Format("\t\t\t\t\n\t\t\t\t\nID\tAtk\tAtkAdd\tIAS\tBuildTime\n{0}\t10\t1\t1\t6\n", row.weaponId()));
    std::string values = ReadTable("PropValue");
    // This edits only the local text, one cell at a time. The game sees none of it until the Parse
    // that follows the last call.
    const auto set = [&](int key, const char* column, const char* value) {
        values = WithCell(values, std::to_string(key), column, value);
    };
    set(row.weaponId() + 2, "Atk", "2");
    set(row.weaponId() + 2, "AtkAdd", "-9999");
    set(row.weaponId() + 2, "IAS", "0.9");
    set(row.accessoriesId() + 1, "Atk", "1.5");
    set(row.clothesId() + 1, "IAS", "0.5");
    set(row.clothesId() + 1, "BuildTime", "-9999");
    TDPropValueTable::Parse(values);

    // The weapon is added at star 2, which selects the row weaponId + 2 prepared above; the other
    // two items use their rows + 1.
    Record().propDatas.AddProp(row.weaponId(), 2, 1);
    BasementSaveData& factory = *Record().basementDatas.GetData(0);
    while (factory.lv < 9) factory.AddLv();
    // An attack of 38 every 0.5 seconds makes 76 per second.
    EXPECT_EQ(factory.GetAtkDps(), 76);
    std::vector<std::string> shown;
    for (const WapeonValueItem& item : factory.GetWeaponData()->valueList()) {
        shown.push_back(item.valueStr + " " + item.nextLvStr + " " + item.nextLvAddStr);
    }
    // The second text in each entry previews the next stage and the third is the difference:
    // attack goes from 38 to 78, build time from 6 to 5.5 seconds. The first entry is left open.
    EXPECT_THAT(shown, testing::ElementsAre(testing::_, "38 78 +40", "0.5s 0.5s -0s", "100 100 +0", "6s 5.50s -0.50s"));

    // Level 10 begins stage 1. The attack and build time must now equal what the preview promised
    // at level 9, or the upgrade page would mislead the player.
    factory.AddLv();
    EXPECT_EQ(factory.stage, 1);
    EXPECT_EQ(factory.GetAtk(), 78);
    EXPECT_EQ(factory.GetTime(), 5.5f);
}

TEST_F(FormulaTest, HitPointsStayInRangeAndDeathIsAnnounced) {
    const auto& deaths = Heard(EventID::OnRoleActDied);
    const auto& changes = Heard(EventID::OnRoleHpChange);
    const auto entity = SceneObject::Create("Entity")->AddComponent<EntityBase>();

    EnemyData dragon(entity, TDEnemyTable::GetCanGetBossEnemy().front(), false);
    dragon.InitOriginData();
    // One point above the maximum is cut back to it and counts as no death. The -5 below is raised
    // to 0 and announces exactly one.
    dragon.SetHp(dragon.maxHp() + 1);
    EXPECT_EQ(dragon.hp(), TDLevelTable::GetData(1)->GetHp(true));
    EXPECT_TRUE(deaths.empty());
    dragon.SetHp(-5);
    EXPECT_EQ(dragon.hp(), 0);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_TRUE(deaths[0].Get<bool>(1));

    FpsPlayerData player(entity, Define::STARTER_WEAPON_ID);
    player.InitOriginData();
    // Once the game has ended, hit points are frozen: SetHp(0) leaves the player at 100, and three
    // SetHp calls in all leave just two change events.
    player.gameend = true;
    player.SetHp(0);
    EXPECT_EQ(player.hp(), 100);
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace Torvane::Game
