#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDGameStore.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPlayerWeapon.h"
#include "game/tables/TDPropBase.h"
#include "game/tables/TDTask.h"
#include "game/world/idle/BasementView.h"
#include "tests/game/soak/Soak.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"

namespace Torvane::Game {
namespace {

using Define::PropType;
using Engine::Time::RealSeconds;

constexpr double kMinute = 60;
#ifdef TORVANE_SANITIZED
constexpr int kSpendersLastDay = 6;
#else
constexpr int kSpendersLastDay = 20;
#endif

BigInteger Dps(const PropSaveData& weapon) {
    const WeaponData values(weapon);
    return ValueExtensions::WeaponDps(values.realAtk(), values.iAS());
}

// A friend's blasts hurt nobody in a battle.
BigInteger FriendDps(BasementSaveData& factory) {
    const bool blasts = TDPlayerWeaponTable::GetData(factory.GetConfig()->weaponId())->type() == "Blast";
    return blasts ? BigInteger(0) : factory.GetAtkDps();
}

BigInteger LevelPrice(const PropSaveData& weapon) {
    return ValueExtensions::UpgradePropPrice(weapon.lv, BigInteger(weapon.GetConfig()->upgradePrice()));
}

// Plays the shipped tables with the driver's gunner, and watches no ad.
class BalanceTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    struct Battle {
        bool won;
        double seconds;
    };

    BalanceTest()
        : GameTest([] {
              Engine::ApplicationOptions options = DefaultOptions();
              options.seed = GetParam();
              return options;
          }()) {
        AllowError(std::string(Testing::kDeathLine));
        Play(Format("allow {0}\nads nofill", Testing::kDeathLine));
    }

    static int Day() { return Record().currentIdleLevel; }

    // Starts in a battle, and ends with its rewards collected.
    Battle Fight() {
        const int day = Day();
        const double start = Engine::Time::GameSeconds();
        Play("fight");
        const double seconds = Engine::Time::GameSeconds() - start;
        const bool won = !Play("wait 1\ntry text VictoryPanel").empty();
        Play(
            Format("until {0}.m_BtnOpen\ntap {0}.m_BtnOpen\nuntil FallSettlementPanel.m_BtnStepClick\ntap "
                   "FallSettlementPanel.m_BtnStepClick\n"
                   "until FallSettlementPanel.m_BtnGet\ntutorial\n"
                   // The tutorial's step on collect collects by itself.
                   "try tap FallSettlementPanel.m_BtnGet\nuntil IdlePanel",
                   won ? "VictoryPanel" : "DefeatedPanel"));
        std::cerr << Format("day {0}: {1} in {2:F0} s, at minute {3:F1}\n", day, won ? "won" : "lost", seconds,
                            RealSeconds() / 60);
        return {won, seconds};
    }

    // Days 1 to 3 as the tutorial leads through them, buying only what it asks for.
    std::vector<Battle> FollowTutorial() {
        m_Driver.Boot();
        std::vector<Battle> battles;
        for (int day = 1; day <= 3; ++day) {
            Play("until TestGuidePanel\ntutorial\nuntil GamingPanel\ngone LoadingPanel");
            battles.push_back(Fight());
            EXPECT_TRUE(battles.back().won) << "day " << day;
        }
        Testing::ReturnHome(m_Driver);
        return battles;
    }

    // Takes the strongest weapon and friend. It builds up the newest weapon, raising its star when it can, and buys the
    // cheapest of its next level and each factory's, counting the weapon's as a third of its price. False when it must
    // save up.
    static bool Buy() {
        const auto weapons = PropMgr::S()->GetHavePropsByType(PropType::Weapon);
        const int strongest = std::ranges::max(weapons, {}, [](const auto& owned) { return Dps(*owned); })->id;
        if (Record().chooseWeapon1 != strongest) Record().ChooseWeapon1(strongest);
        Record().ChooseFriend(std::ranges::max(PropMgr::S()->GetUnlockFriendData(), {}, [](const auto& factory) {
                                  return FriendDps(*factory);
                              })->id);

        const auto weapon = weapons.back();
        weapon->Advance();
        const auto priceOf = [](const auto& factory) {
            return factory->lv > 0 ? factory->GetUpgradePrice() : BigInteger(factory->GetConfig()->unlockPrice());
        };
        const auto factory = std::ranges::min(Record().basementDatas.saveDatas(), {}, priceOf);
        if (weapon->lv < weapon->maxLv && LevelPrice(*weapon) <= priceOf(factory) * 3) {
            if (!PropMgr::S()->UsePropByType(PropType::Coin, LevelPrice(*weapon))) return false;
            weapon->AddLv();
            return true;
        }
        if (Record().GetCoins() < priceOf(factory)) return false;
        const auto view = Engine::Scenes::FindComponents<BasementView>(Engine::Inactive::Include).at(factory->id);
        factory->lv > 0 ? view->OnClickUpgrade() : view->OnClickUnlcok();
        return true;
    }

    // It stays home for half a minute after a win. After a defeat it stays until it has bought five things.
    Battle ShopAndFight(bool wonLast) {
        const double arrival = RealSeconds();
        double lastPurchase = arrival;
        for (int wanted = wonLast ? 0 : 5;
             wanted > 0 || RealSeconds() < arrival + kMinute / 2 || Record().GetSamina() < 5; Wait(1)) {
            m_LongestWait = std::max(m_LongestWait, RealSeconds() - lastPurchase);
            if (m_LongestWait > 60 * kMinute)
                throw std::runtime_error(Format("Nothing can be afforded on day {0}", Day()));
            if (!Buy()) continue;
            lastPurchase = RealSeconds();
            --wanted;
        }
        Testing::EnterBattle(m_Driver);
        const Battle battle = Fight();
        Testing::ReturnHome(m_Driver);
        return battle;
    }

    double m_LongestWait = 0;
};

TEST_P(BalanceTest, APlayerWhoBuysNothingMoreFirstLosesBetweenDays4And10) {
    FollowTutorial();
    do {
        ASSERT_LE(Day(), 10);
        Testing::ReturnHome(m_Driver);
        Testing::EnterBattle(m_Driver);
    } while (Fight().won);
}

TEST_P(BalanceTest, ASpenderReachesDay20WithoutLongWaitsOrDullBattles) {
    std::vector<Battle> battles = FollowTutorial();
    while (Day() < kSpendersLastDay) {
        battles.push_back(ShopAndFight(battles.back().won));
        ASSERT_LE(RealSeconds(), 90 * kMinute) << "day " << Day();
    }
    std::cout << Format("longest wait for a purchase: {0:F0} s\n", m_LongestWait);
    EXPECT_LE(m_LongestWait, 5 * kMinute);
    for (const Battle& battle : battles) {
        EXPECT_TRUE(!battle.won || (battle.seconds >= 30 && battle.seconds <= 90))
            << "a win took " << battle.seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalanceTest, testing::Values(1, 2, 3));

class LastDayBalanceTest : public BalanceTest {};

TEST_P(LastDayBalanceTest, SoakTheWholeCampaignWithTheSpender) {
    if (Testing::SoakLength(0, 1) == 0) GTEST_SKIP() << "Part of ./test --soak";
    bool won = FollowTutorial().back().won;
    for (bool wasLastDay = false; !(won && wasLastDay);) {
        wasLastDay = Day() == TDLevelTable::count();
        won = ShopAndFight(won).won;
        ASSERT_LE(RealSeconds(), 24 * 60 * kMinute) << "day " << Day();
    }
}

// With only what the days before it are sure to give: their fixed rewards, and no idle income or lucky drop.
TEST_P(LastDayBalanceTest, TheFixedRewardsOfTheEarlierDaysWinIt) {
    BootToHome();
    Record().AddIdleLvl(TDLevelTable::count() - Day());
    for (int day = 1; day < Day(); ++day) {
        for (const auto& reward : TDLevelTable::GetData(day)->fixedFallDic()) {
            if (!PropMgr::S()->AddWeaponById(reward.iD, reward.count, reward.star))
                PropMgr::S()->AddPropById(reward.iD, reward.count);
        }
    }
    Engine::Scenes::FindComponents<BasementView>(Engine::Inactive::Include).front()->OnClickUnlcok();
    while (Buy()) m_Driver.Step();
    Testing::ReturnHome(m_Driver);
    Testing::EnterBattle(m_Driver);
    EXPECT_TRUE(Fight().won);
}

TEST_P(LastDayBalanceTest, ReplayingItGivesEverything) {
    LoadRecord();
    const auto lastDay = TDLevelTable::dataList().back();

    // Copies of a weapon are the clips for its stars.
    for (const auto& weapon : TDPropBaseTable::GetPropByType(PropType::Weapon)) {
        const auto drops = [&weapon](const auto& entry) {
            return entry.iD == weapon->iD() && entry.weight > 0 && entry.count > 0;
        };
        EXPECT_TRUE(std::ranges::any_of(lastDay->weaponPoolDic(), drops)) << weapon->name();
    }
    for (const PropType slot : {PropType::RoleWeapon, PropType::RoleAccessories, PropType::RoleClothes}) {
        for (const auto& item : TDPropBaseTable::GetPropByType(slot)) EXPECT_GT(item->weight(), 0) << item->name();
    }
    // Equipment has no clips of its own: its stars come out of the store's boxes.
    TDGameStoreTable::InitBoxStarPRDic();
    EXPECT_TRUE(std::ranges::any_of(TDGameStoreTable::legendBoxPRDic(), [](const StarPR& chance) {
        return chance.star == Define::MAX_STAR && chance.weight > 0;
    }));

    // A day's task is met on the day after it, which the last day never has. Player levels come from idle kills.
    constexpr int kMostKills = 20'000;
    for (const auto& task : TDTaskTable::dataList()) {
        const int target = task->taskTargetLst().front();
        if (task->type() == Define::TaskType::ClearanceDays) {
            EXPECT_LT(target, lastDay->iD()) << task->tips();
        } else if (task->type() == Define::TaskType::UpgradeHeroLv) {
            BigInteger missing;
            for (int lv = 1; lv < target; ++lv) missing += ValueExtensions::NextPlayewrLevelExp(lv);
            for (int kill = 0; kill < kMostKills && missing > 0; ++kill)
                missing -= ValueExtensions::IdleBattleExp(false);
            EXPECT_LE(missing, 0) << task->tips();
        }
    }

    // Every factory and every level that a task asks for, paid from the day's fixed coins alone.
    BigInteger cost;
    for (const auto& factory : Record().basementDatas.saveDatas()) {
        const TDBasement& row = *factory->GetConfig();
        int wanted = 1;
        for (const auto& task : TDTaskTable::dataList()) {
            const std::vector<int>& target = task->taskTargetLst();
            if (target.size() == 2 && target[0] == factory->id) wanted = std::max(wanted, target[1]);
        }
        ASSERT_LE(wanted, row.maxLv());
        cost += BigInteger(row.unlockPrice());
        for (int lv = 1; lv < wanted; ++lv)
            cost += ValueExtensions::IdleWeaponUpgradePrice(BigInteger(row.upgradePrice()), lv, factory->id);
    }
    const BigInteger replays = cost / lastDay->fixedFallDic().front().count;
    std::cout << Format("replays that would pay for every task: {0}\n", replays);
    EXPECT_LE(replays, 50);
}

INSTANTIATE_TEST_SUITE_P(Seed, LastDayBalanceTest, testing::Values(1));

}  // namespace
}  // namespace Torvane::Game
