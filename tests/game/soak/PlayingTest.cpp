/*
 * Plays the game for long stretches and checks that the record stays valid, that home can be
 * reached again and that live objects, timers and handlers don't pile up. The fixture runs a
 * seeded application, and PlayMonkeyAndGoHome is the round that the monkey tests and the clock
 * test share, from different starting states. SoakLength chooses between a brief and a full
 * length, and also between loose and strict limits. The last test stands apart: it runs the driver
 * as separate processes and compares the saves they leave.
 */
#include <set>

#include "base/File.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenState.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/tables/TDPropBase.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Timer.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"
#include "tests/game/soak/Soak.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"
#include "tests/support/Process.h"

namespace Torvane::Game {
namespace {

using Testing::SoakLength;

class SoakTest : public Testing::GameTest {
protected:
    // The seed must be in the options before the base class is built, hence the static WithSeed: a
    // non-static member may not be called that early. The death line is allowed twice, once with
    // the fixture and once in the play script.
    explicit SoakTest(std::uint32_t seed = 1) : GameTest(WithSeed(seed)) {
        AllowError(std::string(Testing::kDeathLine));
        Play(Format("allow {0}", Testing::kDeathLine));
    }

    // The ASSERTs here return from this function alone, so a caller needs ASSERT_NO_FATAL_FAILURE
    // around the call to stop its own loop.
    void PlayMonkeyAndGoHome(int inputs) {
        for (; inputs > 0; --inputs) {
            // One input at a time, so that a panel which opens and closes again within a round
            // still has a chance to be noted.
            Play("monkey 1");
            for (const auto& panel : Engine::Scenes::FindComponents<AbstractPanel>())
                if (panel->hasOpen()) m_PanelsSeen.insert(panel->GetClass().name);
        }
        const GameData& record = Record();
        ASSERT_GE(record.GetCoins(), 0);
        ASSERT_GE(std::min({record.diamondCounts, record.staminaCounts, record.weaponClip, record.accessoriesClip,
                            record.clothesClip}),
                  0);
        for (const auto& item : record.propDatas.saveDatas()) ASSERT_GE(item->clip, 0);
        Testing::ReturnHome(m_Driver);
        // A panel that stopped time must have given it back by the time home is reached.
        ASSERT_EQ(Engine::Time::GetScale(), 1);
    }

    std::set<std::string> m_PanelsSeen;

private:
    static Engine::ApplicationOptions WithSeed(std::uint32_t seed) {
        Engine::ApplicationOptions options = DefaultOptions();
        options.seed = seed;
        return options;
    }
};

// The parameter is both the seed and the choice of starting state.
class SoakMonkeyTest : public SoakTest, public testing::WithParamInterface<int> {
protected:
    SoakMonkeyTest() : SoakTest(GetParam()) {}

    // Odd seeds start as a new player; even ones on a later day, with every weapon and much to spend.
    void Start() {
        if (GetParam() % 2 == 1) return m_Driver.Boot();
        // The doubled braces are Format's way to write a single one. Seed 2 starts at level 10 and
        // seed 8 at level 40.
        WriteSave(
            Format(R"({{"currentIdleLevel": {0}, "strCoins": "900000000", "diamondCounts": 5000}})", GetParam() * 5));
        BootToHome();
        for (const auto& row : TDPropBaseTable::GetPropByType(Define::PropType::Weapon))
            PropMgr::S()->AddWeaponById(row->iD(), 800, 1);
    }
};

TEST_P(SoakMonkeyTest, BreaksNothingAndCanAlwaysGetHome) {
    // With the brief 3 rounds this makes 750 inputs for a seed, with the full 100 rounds 25,000.
    constexpr int kInputsPerRound = 250;
    Start();
    for (int round = SoakLength(3, 100); round > 0; --round)
        ASSERT_NO_FATAL_FAILURE(PlayMonkeyAndGoHome(kInputsPerRound));

    std::cout << "day " << Record().currentIdleLevel << ", panels seen:";
    for (const std::string& name : m_PanelsSeen) std::cout << " " << name;
    std::cout << "\n";
    // A monkey that is stuck on one screen would pass everything above.
    if (SoakLength(false, true)) {
        // Asked for in the full length alone, since a brief run may well end before it has come
        // across all three.
        EXPECT_THAT(m_PanelsSeen, testing::IsSupersetOf({"FallSettlementPanel", "StorePanel", "UpgradePropPanel"}));
    }
}

// Range leaves out its end, so the seeds are 1 to 8, half of them odd and half even.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakMonkeyTest, testing::Range(1, 9));

TEST_F(SoakTest, AScreenLeftOpenAtHomeDoesNotFollowIntoBattle) {
    BootToHome();
    Play("tap TopInfoPanel.m_BtnDiamond\nuntil WarehousePanel");
    UIMgr::S()->OpenPanel(UIID::StartBattlePanel);  // As a tutorial step that comes up over it does.
    Play("until StartBattlePanel.m_BtnFight\ntap StartBattlePanel.m_BtnFight\nuntil GamingPanel\ngone LoadingPanel");
    EXPECT_FALSE(UIMgr::S()->FindPanel(UIID::WarehousePanel));
}

TEST_F(SoakTest, HomeIsFoundAgainFromADrawsResult) {
    // The result's only way on is to collect it.
    BootToHome();
    Record().UnlcokBasement(0);
    Record().AddDiamond(1000);
    UIMgr::S()->OpenPanel(UIID::StorePanel);
    Play(
        "until StorePanel.m_LstItem[1].m_BtnBuy\n"
        "tap StorePanel.m_LstItem[1].m_BtnBuy\n"
        "until DrawConfirmPanel.m_BtnConfirm");
    Testing::ReturnHome(m_Driver);
    EXPECT_FALSE(UIMgr::S()->FindPanel(UIID::DrawConfirmPanel));
}

TEST_F(SoakTest, AClockSetBackOrYearsAheadBreaksNothing) {
    BootToHome();
    Record().UnlcokBasement(0);
    // Each pass leaves its moments at the date of the pass before, so the order makes the jumps:
    // 101 years ahead to 2126, back to 1960, which is before the Unix epoch, and at last from 9998
    // back to 2.
    for (const int year : {2025, 2126, 1960, 9998, 2}) {
        SCOPED_TRACE(year);
        // These leave moments in the record that the new date is then measured against.
        Record().SetDoubleIncomeRemainTime();
        Record().SetDoubleSpeedRemainTime();
        Record().SetFreeCoinCD();
        m_App.GetSimulatedClock().SetLocalTime(Base::DateTime(year, 6, 1));
        m_App.Suspend(1);
        ASSERT_NO_FATAL_FAILURE(PlayMonkeyAndGoHome(SoakLength(80, 1000)));
    }
}

TEST_F(SoakTest, TripsToBattleAndBackLeaveNothingBehind) {
    // The least over several trips, since what happens to be in flight differs each time and pools grow to their peak.
    using Counts = std::array<std::size_t, 5>;
    // Takes the least of each count separately, so the five numbers may come from different trips.
    // With no trips the result stays at SIZE_MAX, which does no harm where it is thrown away.
    const auto countOverTrips = [this](int trips) {
        Counts least;
        least.fill(SIZE_MAX);
        for (; trips > 0; --trips) {
            // Set anew on each trip, so that all start from the same level whatever the last
            // battle did to it.
            Record().currentIdleLevel = 3;
            Record().AddStamina(5);
            Testing::EnterBattle(m_Driver);
            // The count runs down, so two trips are one "fight" and then one "try fight 8", and an
            // even number of trips mixes both equally.
            Play(trips % 2 == 0 ? "fight" : "try fight 8");
            Testing::ReturnHome(m_Driver);
            Wait(6);
            m_Driver.TakeStats();  // Its note of every frame would count as a leak.
            // The order must match the names printed below and the indexes in the limits.
            const Counts now{static_cast<std::size_t>(Engine::Scenes::CountObjects()), Timer::pendingCount(),
                             Engine::TweenState::GetRunning().size(),
                             EventSystem::S()->handlerCount() + UIMgr::S()->uiEventSystem()->handlerCount(),
                             Engine::App::GetResidentBytes()};
            std::ranges::transform(least, now, least.begin(), [](auto a, auto b) { return std::min(a, b); });
        }
        return least;
    };
    BootToHome();
    Record().UnlcokBasement(0);
    // Warms up the pools before the first measurement; the result isn't wanted.
    countOverTrips(SoakLength(4, 20));
    const Counts before = countOverTrips(SoakLength(2, 10));
    // No trips at all in a brief run, and 180 in a full one, over which even a small leak would
    // add up.
    countOverTrips(SoakLength(0, 180));
    const Counts after = countOverTrips(SoakLength(2, 10));

    const char* names[] = {"objects", "timers", "tweens", "handlers", "bytes"};
    for (std::size_t i = 0; i < before.size(); ++i)
        std::cout << names[i] << ": " << before[i] << " -> " << after[i] << "\n";
    // A short run can't outlast the pools' growth, so it only looks for a leak of more than a few on each trip.
    EXPECT_LE(after[0], before[0] + SoakLength(60, 0));
    for (const std::size_t i : {1, 2, 3}) EXPECT_LE(after[i], before[i] + SoakLength(3, 0)) << names[i];
    if (SoakLength(false, true)) {
        // Multiplies before it divides, as whole numbers would otherwise lose the 5 percent: 1000
        // gives a limit of 1050.
        EXPECT_LT(after[4], before[4] * 105 / 100);
    }
}

TEST(Soak, TheSameSeedAndScriptGiveTheSameSave) {
    const auto play = [](const std::string& folder, std::vector<std::string> command) {
        const auto data = Testing::TempFolder() / folder;
        // Goes in front of the caller's arguments, so the seed option ends up last on the command
        // line.
        command.insert(command.begin(), {Testing::BuildFolder() / "torvane-drive", "--data", data, "-"});
        Testing::Process run(command,
                             Format("allow {0}\nuntil IdlePanel\ntutorial\nfight\nmonkey {1}\nrestart 600\nmonkey {1}",
                                    Testing::kDeathLine, SoakLength(200, 5000)));
        EXPECT_EQ(run.Wait(), 0) << run.GetErrors();
        return Base::ReadFile(data / "cache/-2062075663").value();
    };
    const std::string save = play("first", {"--seed", "7"});
    EXPECT_EQ(play("again", {"--seed", "7"}), save);
    // Without this, the equality above would also hold for a save that the seed had no effect on.
    EXPECT_NE(play("other", {"--seed", "8"}), save);
}

}  // namespace
}  // namespace Torvane::Game
