#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/BasementSaveData.h"
#include "game/events/EventID.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDGameStore.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPlayerWeapon.h"
#include "game/tables/TDPropBase.h"
#include "game/tables/TDTask.h"
#include "game/world/idle/BasementView.h"
#include "pellam/kernel/EventSystem.h"
#include "tests/game/soak/Soak.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"
#include "tools/drive/Fight.h"

namespace Torvane::Game {
namespace {

using Define::PropType;
using Drive::Aim;
using Engine::Time::RealSeconds;

constexpr double kMinute = 60;
// What a stranger puts up with: a day is won by the third try, and no wait at home between tries is longer.
constexpr int kMostTries = 3;
constexpr double kMostMinutesAtHome = 10;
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

// How a player shares out the coins.
enum class Spending {
    Evenly,          // The cheapest of the weapon's next level, a third of its price, and each factory's.
    OnTheWeapon,     // Only the newest battle weapon's levels.
    OnTheFactories,  // Only the factories.
};

// Plays the shipped tables with the driver's gunner, and watches no ad.
class BalanceTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    struct Battle {
        int day = 0;
        bool won = false;
        bool blind = false;
        double seconds = 0;
        double minutesAtHome = 0;  // Since the battle before it.
        std::string aim;           // A person's figures.
        BigInteger paid;           // Coins from the first shot to the last card collected.
        BigInteger fiveMinutes;    // What the street earned in five minutes at home before it; 0 if unmeasured.
        BigInteger weaponDps;      // The chosen weapon's, without head shots.
        BigInteger friendDps;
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
    Battle Fight(Aim aim = Aim::Practised) {
        const bool blind = aim == Aim::Blind;
        Battle battle{.day = Day(), .blind = blind, .minutesAtHome = (RealSeconds() - m_LeftBattle) / kMinute};
        if (const auto weapon = Record().GetChooseWeapon1()) battle.weaponDps = Dps(*weapon);
        if (const auto friendly = Record().GetChooseFriend()) battle.friendDps = FriendDps(*friendly);
        const BigInteger coins = Record().GetCoins();
        const double start = Engine::Time::GameSeconds();
        battle.aim = Play(blind ? "fight blind" : aim == Aim::Person ? "fight person" : "fight");
        if (!battle.aim.empty() && battle.aim.back() == '\n') battle.aim.pop_back();
        battle.seconds = Engine::Time::GameSeconds() - start;
        battle.won = !Play("wait 1\ntry text VictoryPanel").empty();
        Play(
            Format("until {0}.m_BtnOpen\ntap {0}.m_BtnOpen\nuntil FallSettlementPanel.m_BtnStepClick\ntap "
                   "FallSettlementPanel.m_BtnStepClick\n"
                   "until FallSettlementPanel.m_BtnGet\ntutorial\n"
                   // The tutorial's step on collect collects by itself.
                   "try tap FallSettlementPanel.m_BtnGet\nuntil IdlePanel",
                   battle.won ? "VictoryPanel" : "DefeatedPanel"));
        battle.paid = Record().GetCoins() - coins;
        m_LeftBattle = RealSeconds();
        std::cerr << Format("day {0}{1}: {2} in {3:F0} s, at minute {4:F1} {5}\n", battle.day, blind ? " blind" : "",
                            battle.won ? "won" : "lost", battle.seconds, RealSeconds() / 60, battle.aim);
        return battle;
    }

    // Days 1 to 3 as the tutorial leads through them, buying only what it asks for.
    std::vector<Battle> FollowTutorial(Aim aim = Aim::Practised) {
        m_Driver.Boot();
        std::vector<Battle> battles;
        for (int day = 1; day <= 3; ++day) {
            Play("until TestGuidePanel\ntutorial\nuntil GamingPanel\ngone LoadingPanel");
            battles.push_back(Fight(aim));
            // A person may lose one; the tutorial leads it on all the same, and the day counts as a try.
            if (aim != Aim::Person) {
                EXPECT_TRUE(battles.back().won) << "day " << day;
            }
        }
        Testing::ReturnHome(m_Driver);
        return battles;
    }

    static BigInteger PriceOf(const BasementSaveData& factory) {
        return factory.lv > 0 ? factory.GetUpgradePrice() : BigInteger(factory.GetConfig()->unlockPrice());
    }

    // Takes the strongest weapon and friend, and buys one thing as `m_Spending` says: the newest weapon's next level,
    // raising its star when it can, or the cheapest factory's. False when it must save up.
    bool Buy() {
        const auto weapons = PropMgr::S()->GetHavePropsByType(PropType::Weapon);
        const int strongest = std::ranges::max(weapons, {}, [](const auto& owned) { return Dps(*owned); })->id;
        if (Record().chooseWeapon1 != strongest) Record().ChooseWeapon1(strongest);
        Record().ChooseFriend(std::ranges::max(PropMgr::S()->GetUnlockFriendData(), {}, [](const auto& factory) {
                                  return FriendDps(*factory);
                              })->id);

        const auto weapon = weapons.back();
        weapon->Advance();
        const auto factory =
            std::ranges::min(Record().basementDatas.saveDatas(), {}, [](const auto& one) { return PriceOf(*one); });
        const bool levelsLeft = weapon->lv < weapon->maxLv;
        const bool onTheWeapon = m_Spending == Spending::OnTheWeapon ||
                                 (m_Spending == Spending::Evenly && LevelPrice(*weapon) <= PriceOf(*factory) * 3);
        if (onTheWeapon) {
            if (!levelsLeft || !PropMgr::S()->UsePropByType(PropType::Coin, LevelPrice(*weapon))) return false;
            weapon->AddLv();
            return true;
        }
        if (Record().GetCoins() < PriceOf(*factory)) return false;
        const auto view = Engine::Scenes::FindComponents<BasementView>(Engine::Inactive::Include).at(factory->id);
        factory->lv > 0 ? view->OnClickUpgrade() : view->OnClickUnlcok();
        return true;
    }

    // It stays home for half a minute after a win. After a defeat it stays until it has bought five things, or for
    // five minutes if it can't; a person gives up waiting after ten. Gives the five minutes' income that it saw there.
    BigInteger Shop(bool wonLast) {
        const double arrival = RealSeconds();
        const BigInteger streetCoins = m_StreetCoins;
        double lastPurchase = arrival;
        const auto staying = [&](int wanted) {
            const bool patient = m_Aim == Aim::Person
                                     ? RealSeconds() < arrival + kMostMinutesAtHome * kMinute
                                     : m_Spending == Spending::Evenly || RealSeconds() < arrival + 5 * kMinute;
            return (wanted > 0 && patient) || RealSeconds() < arrival + kMinute / 2 || Record().GetSamina() < 5;
        };
        for (int wanted = wonLast ? 0 : 5; staying(wanted); Wait(1)) {
            m_LongestWait = std::max(m_LongestWait, RealSeconds() - lastPurchase);
            if (m_LongestWait > 60 * kMinute)
                throw std::runtime_error(Format("Nothing can be afforded on day {0}", Day()));
            if (!Buy()) continue;
            lastPurchase = RealSeconds();
            --wanted;
        }
        const int seconds = std::max(1, static_cast<int>(RealSeconds() - arrival));
        return (m_StreetCoins - streetCoins) * static_cast<int>(5 * kMinute) / seconds;
    }

    // From day 4 on it first sweeps blind, and aims only if that lost.
    std::vector<Battle> ShopAndFight(bool wonLast) {
        const BigInteger fiveMinutes = Shop(wonLast);
        std::vector<Battle> battles;
        for (const bool blind : {true, false}) {
            if (blind && !m_TryBlind) continue;
            Testing::EnterBattle(m_Driver);
            battles.push_back(Fight(blind ? Aim::Blind : Aim::Practised));
            battles.back().fiveMinutes = fiveMinutes;
            Testing::ReturnHome(m_Driver);
            if (battles.back().won) break;
            while (Record().GetSamina() < 5) Wait(1);
        }
        return battles;
    }

    // Plays to day 20, printing every battle, and checks the pace that every way of spending must keep: a blind sweep
    // loses most days from day 5 on, an aimed fight wins in 25 to 90 s, and a win pays at least five minutes of what
    // the street earned while the player was at home.
    void SpendAndFight(Spending spending) {
        m_Spending = spending;
        m_TryBlind = true;
        std::vector<Battle> battles = FollowTutorial();
        WatchTheStreet();
        while (Day() < kSpendersLastDay) {
            std::ranges::copy(ShopAndFight(battles.back().won), std::back_inserter(battles));
            ASSERT_LE(RealSeconds(), 90 * kMinute) << "day " << Day();
        }
        std::cout << Format("longest wait for a purchase: {0:F0} s\n", m_LongestWait);
        int blindWins = 0;
        int blindLosses = 0;
        for (const Battle& battle : battles) {
            std::cout << Format(
                "day {0} {1}: {2} in {3:F0} s, paid {4}, five minutes at home {5}, attack a second {6}, friend's {7}\n",
                battle.day, battle.blind ? "blind" : "aimed", battle.won ? "won" : "lost", battle.seconds,
                battle.paid.ToString(), battle.fiveMinutes.ToString(), battle.weaponDps.ToString(),
                battle.friendDps.ToString());
            if (battle.blind && battle.day >= 5) ++(battle.won ? blindWins : blindLosses);
            if (battle.won) {
                EXPECT_GE(battle.paid, battle.fiveMinutes) << "day " << battle.day;
            }
            if (battle.blind) continue;
            EXPECT_TRUE(battle.won) << "day " << battle.day << " was lost with aim";
            EXPECT_TRUE(battle.seconds >= 25 && battle.seconds <= 90)
                << "day " << battle.day << " took " << battle.seconds << " s";
        }
        std::cout << Format("blind sweeps from day 5: {0} won, {1} lost\n", blindWins, blindLosses);
        PrintTries(battles);
        PrintKit();
        // The sanitized build's short run has too few days to tell.
        if (kSpendersLastDay >= 10) {
            EXPECT_GT(blindLosses, blindWins);
        }
    }

    // A stranger's days: it spends evenly, aims as a person does and never sweeps blind. Each day's tries are shopped
    // for as Shop says, and a day must be won by the third.
    std::vector<Battle> PlayAsAStranger() {
        m_Aim = Aim::Person;
        m_Spending = Spending::Evenly;
        std::vector<Battle> battles = FollowTutorial(Aim::Person);
        WatchTheStreet();
        while (Day() < kSpendersLastDay) {
            const int day = Day();
            for (int tries = std::ranges::count(battles, day, &Battle::day) + 1;; ++tries) {
                Shop(battles.back().won);
                Testing::EnterBattle(m_Driver);
                battles.push_back(Fight(Aim::Person));
                Testing::ReturnHome(m_Driver);
                if (battles.back().won) break;
                if (tries == kMostTries) {
                    ADD_FAILURE() << "day " << day << " was lost " << kMostTries << " times with a person's aim";
                    PrintTries(battles);
                    return battles;
                }
            }
        }
        PrintTries(battles);
        PrintKit();
        return battles;
    }

    void WatchTheStreet() {
        m_Events.SetEventSystem(EventSystem::S());
        m_Events.Register(Torvane::Game::EventID::OnIdleEnemyDead,
                          [this](int /*key*/, const Args& args) { OnStreetKill(args); });
    }

    // One line a day: its tries, and the minutes spent at home before each.
    static void PrintTries(const std::vector<Battle>& battles) {
        for (auto first = battles.begin(); first != battles.end();) {
            const auto last =
                std::find_if(first, battles.end(), [&](const Battle& one) { return one.day != first->day; });
            std::string waits;
            for (auto one = first; one != last; ++one)
                waits += Format("{0}{1:F1}", waits.empty() ? "" : ", ", one->minutesAtHome);
            std::cout << Format("day {0}: {1} tries, {2}, minutes at home before them: {3}\n", first->day, last - first,
                                std::prev(last)->won ? "won" : "lost", waits);
            first = last;
        }
    }

    static void PrintKit() {
        for (const auto& weapon : PropMgr::S()->GetHavePropsByType(PropType::Weapon)) {
            std::cout << Format("{0}: level {1}, star {2}, attack {3}\n", weapon->GetConfig()->name(), weapon->lv,
                                weapon->star, WeaponData(*weapon).realAtk().ToString());
        }
        for (const auto& factory : Record().basementDatas.saveDatas())
            std::cout << Format("{0}: level {1}\n", factory->GetConfig()->name(), factory->lv);
    }

    // What the street pays for a kill, without boosts, which it never buys.
    void OnStreetKill(const Args& args) {
        m_StreetCoins += ValueExtensions::IdleBattleCoin(Day(), args.TryGet<bool>(1).value_or(false), false);
    }

    ~BalanceTest() override { m_Events.UnRegisterAll(); }

    Spending m_Spending = Spending::Evenly;
    Aim m_Aim = Aim::Practised;
    double m_LeftBattle = 0;
    EventRegisterHelper m_Events;
    BigInteger m_StreetCoins;
    bool m_TryBlind = false;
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
    SpendAndFight(Spending::Evenly);
    EXPECT_LE(m_LongestWait, 5 * kMinute);
}

TEST_P(BalanceTest, OneWhoSpendsAllOnTheWeaponMustStillAim) { SpendAndFight(Spending::OnTheWeapon); }

// Its weapons stay at their first level, so its friend and its aim must carry the battles.
TEST_P(BalanceTest, OneWhoSpendsAllOnTheFactoriesMustStillAim) { SpendAndFight(Spending::OnTheFactories); }

TEST_P(BalanceTest, AStrangerWinsEachDayByTheThirdTryWithoutLongWaits) {
    for (const Battle& battle : PlayAsAStranger()) {
        // Going home and out again takes a few seconds of its own.
        EXPECT_LE(battle.minutesAtHome, kMostMinutesAtHome + 0.5) << "day " << battle.day;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalanceTest, testing::Values(1, 2, 3));

class LastDayBalanceTest : public BalanceTest {};

TEST_P(LastDayBalanceTest, SoakTheWholeCampaignWithTheSpender) {
    if (Testing::SoakLength(0, 1) == 0) GTEST_SKIP() << "Part of ./test --soak";
    bool won = FollowTutorial().back().won;
    for (bool wasLastDay = false; !(won && wasLastDay);) {
        wasLastDay = Day() == TDLevelTable::count();
        won = ShopAndFight(won).back().won;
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

// The attack that cards and the workbench show rises with every level that can be bought, so no purchase is lost on
// the player. A factory's also doubles at each stage.
TEST_P(LastDayBalanceTest, EveryLevelOfAWeaponOrFactoryRaisesItsAttack) {
    LoadRecord();
    for (const auto& item : TDPropBaseTable::GetPropByType(PropType::Weapon)) {
        const auto row = TDPlayerWeaponTable::GetData(item->iD());
        for (int lv = 1; lv < row->maxLv(); ++lv) {
            ASSERT_GT(ValueExtensions::ShootBattlePlayerAtk(row->atk(), row->atkAdd(), lv + 1),
                      ValueExtensions::ShootBattlePlayerAtk(row->atk(), row->atkAdd(), lv))
                << item->name() << " at level " << lv;
        }
    }
    for (const auto& factory : TDBasementTable::dataList()) {
        const auto row = TDPlayerWeaponTable::GetData(factory->weaponId());
        int stage = 0;
        for (int lv = 1; lv < factory->maxLv(); ++lv) {
            const int nextStage = stage + (BasementSaveData::RaisesStage(lv + 1) ? 1 : 0);
            ASSERT_GT(ValueExtensions::IdleWeaponAtk(row->atk(), row->atkAdd(), lv + 1, nextStage),
                      ValueExtensions::IdleWeaponAtk(row->atk(), row->atkAdd(), lv, stage))
                << factory->name() << " at level " << lv;
            stage = nextStage;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, LastDayBalanceTest, testing::Values(1));

}  // namespace
}  // namespace Torvane::Game
