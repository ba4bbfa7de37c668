/*
 * Lets the idle battle run by itself on the home screen and steps in by hurting enemies, finishing
 * soldiers or pressing buttons. A wave of 15 leads to a boss, and then either his death or his
 * retreat brings the next wave; coins, the progress text and reports show which way it went.
 * Soldiers enter by the same event that a factory sends when one is ready, so the tests can call
 * them up without a factory at work.
 */
#include "game/core/economy/ValueExtensions.h"
#include "game/world/idle/IdleBattleRole.h"
#include "tests/game/world/idle/IdleFixture.h"

namespace Torvane::Game {
namespace {

using IdleBattleTest = IdleFixture;
using testing::HasSubstr;

TEST_F(IdleBattleTest, AWaveThenTheBossThenTheNextWaveAndEveryKillPaysOnce) {
    BootWithCoins("0");
    Wait(2);
    const auto wave = Enemies();
    ASSERT_EQ(wave.size(), 15u);
    const BigInteger pay = ValueExtensions::IdleBattleCoin(1, false, false);

    // Leaves the enemy one point of health, so being hurt must pay nothing.
    Hurt(wave[0], wave[0]->hp - 1);
    EXPECT_EQ(Record().GetCoins(), 0);
    // Enemy 0 is hit again after its death. Four hits therefore pay for three kills, and the 12
    // enemies left of 15 give the 80.00%.
    for (const int i : {0, 0, 1, 2}) Hurt(wave[i], 1000);
    EXPECT_EQ(Record().GetCoins(), pay * 3);
    Play("expect IdlePanel.m_TxtStageProgress 80.00%\ngone IdlePanel.m_BtnGiveUp 0");

    const Handle<IdleBattleEnemy> boss = ReachBoss();
    Hurt(boss, 100);
    Play(Format("expect IdlePanel.m_TxtStageProgress {0} / {1}", boss->maxHp - 100, boss->maxHp));
    // Turned on after the wave has been paid, so the 15 kills count at the plain rate and the boss
    // alone at the doubled one.
    Record().SetDoubleIncomeRemainTime();
    Hurt(boss, boss->hp);
    EXPECT_EQ(Record().GetCoins(), pay * 15 + ValueExtensions::IdleBattleCoin(1, true, true));

    Wait(6);
    EXPECT_EQ(Engine::Scenes::FindComponents<IdleBattleEnemy>().size(), 15u);
    // The next wave is there, yet the day hasn't moved: beating the idle boss doesn't raise it.
    EXPECT_EQ(Record().currentIdleLevel, 1);
    EXPECT_NE(Reported("idle_battle_pass"), "");
    Play("expect IdlePanel.m_TxtStageProgress 100.00%");
}

TEST_F(IdleBattleTest, TheBossWaitsForTheWholeWaveAndRetreatsUnpaid) {
    BootWithCoins("0");
    // The first round gives up by button, the second lets the time run out; both must end in the
    // same retreat.
    for (const std::string_view event : {"idle_battle_giveup", "idle_battle_fail"}) {
        // Each enemy dies in the frame it comes, so the field is clear between any two.
        const Handle<IdleBattleEnemy> boss = ReachBoss();
        EXPECT_EQ(IdleBattleData::S()->deadEnemyCount, 15);
        const BigInteger coins = Record().GetCoins();

        Wait(5);
        // With the 5 s above, the second round is 59 s into the fight. The button has to vanish
        // within 1.1 s more, which puts the limit at a minute.
        Play(event == "idle_battle_giveup" ? "tap IdlePanel.m_BtnGiveUp" : "wait 54\ngone IdlePanel.m_BtnGiveUp 1.1");
        EXPECT_FALSE(IdleBattleData::S()->isBoss);
        EXPECT_FALSE(IdleBattleEnemy::TargetOn(boss->Object()));
        EXPECT_THAT(Reported(event), HasSubstr("weapon_5"));
        // Keeps the last distance seen while the boss still existed, since it can't be asked once
        // he is gone. A small value means that he walked home and didn't vanish on the spot.
        float fromHome = 0;
        EXPECT_TRUE(StepUntil([&] {
            if (boss) fromHome = glm::length(boss->Object().GetLocalPosition());
            return !boss;
        }));
        EXPECT_LT(fromHome, 1.2f);
        Wait(2);
        EXPECT_EQ(Record().GetCoins(), coins);
        EXPECT_EQ(Enemies().size(), 15u);
    }
}

TEST_F(IdleBattleTest, SoldiersWaitForASlotAndTheBestFactoryGoesFirst) {
    BootToHome();
    const auto soldiers = [] { return Engine::Scenes::FindComponents<IdleBattleRole>(); };
    const auto finish = [](int factory) { EventSystem::S()->Send(EventID::OnCreateIdleRole, factory); };
    // Factories are numbered 0 to 5, so these are the nearest numbers outside the range on either
    // side.
    for (const int unknown : {-1, 6}) finish(unknown);
    EXPECT_THAT(soldiers(), testing::IsEmpty());

    // Asks for more soldiers than can be placed, so the number on the field is the number of
    // slots. The one from factory 3 has to wait along with the rest.
    for (int i = 0; i < 50; ++i) finish(0);
    const std::size_t slots = soldiers().size();
    finish(3);
    EXPECT_EQ(soldiers().size(), slots);

    const auto& deaths = Heard(EventID::OnIdleRoleDied);
    ASSERT_TRUE(StepUntil([&] { return deaths.size() == slots; }, 40));
    // A fallen soldier's object outlives his death event for a while, and no waiting soldier steps
    // in by himself.
    EXPECT_TRUE(StepUntil([&] { return soldiers().empty(); }, 3.2));
    // This call brings out one soldier, and it is the grenadier from factory 3, ahead of those
    // from factory 0 who asked earlier.
    finish(0);
    ASSERT_EQ(soldiers().size(), 1u);
    EXPECT_EQ(soldiers()[0]->Object().GetName(), "soldier_grenadier_battle");
}

// Bullets don't home, so this fails for a gun that is held askew or a slot that is out of range.
TEST_F(IdleBattleTest, EveryKindOfSoldierHitsWhatHeAimsAt) {
    // The save has to be written before the boot that reads it.
    WriteSave(R"({"currentIdleLevel":60})");
    BootToHome();
    Wait(15);
    const auto& hits = Heard(EventID::OnIdleEnemyBehurt);
    for (int factory = 0; factory < 6; ++factory) {
        SCOPED_TRACE(factory);
        Record().UnlcokBasement(factory);
        Factory(factory)->data()->saveData->lv = 0;  // Equipped, but it sends no soldiers of its own.
        // Hits add up over all six factories, so each soldier is judged by those made since he was
        // called.
        const std::size_t before = hits.size();
        EventSystem::S()->Send(EventID::OnCreateIdleRole, factory);
        // Waits for the field to be empty, so no bullets from a living soldier can be counted for
        // the next kind.
        ASSERT_TRUE(StepUntil([] { return !Engine::Scenes::FindComponent<IdleBattleRole>(); }, 40));
        EXPECT_GE(hits.size() - before, 8u);
    }
}

TEST_F(IdleBattleTest, ABusyBaseLeavesNothingBehind) {
    BootWithCoins("1000000000");
    for (int id = 0; id < 6; ++id) View(id)->OnClickUnlcok();
    // The first 90 s let the pools and the crowd reach their usual size. Over the next 120 s the
    // count may swing with waves and soldiers but must stay below 1.2 times that: 500 objects may
    // not become 600.
    Wait(90);
    const int objects = Engine::Scenes::CountObjects();
    Wait(120);
    EXPECT_LT(Engine::Scenes::CountObjects(), objects * 1.2);
}

}  // namespace
}  // namespace Torvane::Game
