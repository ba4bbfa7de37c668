/*
 * Boots the home scene from a written save and gives tests lookups and shortcuts that drive an
 * idle battle in it. BootWithCoins comes first, because the lookups search whatever scene is
 * loaded. Each lookup searches again, so a returned list shows the scene only as it was at that
 * call. Hits travel as events keyed by the enemy's index, not as direct changes to its hp.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/File.h"
#include "base/Text.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/core/combat/BattleData.h"
#include "game/core/record/BasementData.h"
#include "game/world/idle/BasementCtrller.h"
#include "game/world/idle/BasementView.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "pellam/kernel/EventSystem.h"
#include "platform/analytics/Journal.h"
#include "tests/support/GameTest.h"
#include "tests/support/Paths.h"

namespace Torvane::Game {

// The shipped home scene, with a way to reach its factories and its enemies.
class IdleFixture : public Testing::GameTest {
protected:
    void BootWithCoins(std::string_view coins) {
        // The doubled braces are escapes: coins of "50" give the save {"strCoins":"50"}.
        WriteSave(Format(R"({{"strCoins":"{0}"}})", coins));
        BootToHome();
    }

    static Handle<BasementCtrller> Factory(int id) {
        for (const auto& factory : Engine::Scenes::FindComponents<BasementCtrller>()) {
            if (factory->data()->saveData->id == id) return factory;
        }
        return nullptr;
    }
    static Handle<BasementView> View(int id) { return Factory(id)->Object().GetComponentInChildren<BasementView>(); }

    // Those that can be shot at.
    static std::vector<Handle<IdleBattleEnemy>> Enemies() {
        auto enemies = Engine::Scenes::FindComponents<IdleBattleEnemy>();
        std::erase_if(enemies, [](const auto& enemy) { return !IdleBattleEnemy::TargetOn(enemy->Object()); });
        return enemies;
    }
    static void Hurt(Handle<IdleBattleEnemy> enemy, BigInteger damage) {
        EventSystem::S()->Send(EventID::OnIdleEnemyBehurt, enemy->index, damage);
    }
    static void KillAll() {
        for (const auto& enemy : Enemies()) Hurt(enemy, enemy->hp);
    }
    Handle<IdleBattleEnemy> ReachBoss() {
        // While isBoss is false, the comma expression kills the current wave and yields false, so
        // the poll goes on. Once it is true, the || stops before KillAll and the boss is returned
        // unhurt.
        EXPECT_TRUE(StepUntil([] { return IdleBattleData::S()->isBoss || (KillAll(), false); }));
        return Enemies().at(0);
    }

    // The first line of the analytics journal that holds that event; empty when none does.
    static std::string Reported(std::string_view event) {
        const auto journal = Base::ReadFile(Testing::DataFolder() / Platform::Journal::kFileName);
        // A match may lie anywhere in the line, so a name contained in a longer event name can
        // find that one first.
        for (const std::string& line : Base::Split(journal.value_or(""), '\n')) {
            if (line.find(event) != line.npos) return line;
        }
        return {};
    }
};

}  // namespace Torvane::Game
