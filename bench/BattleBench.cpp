#include <iostream>
#include <memory>

#include "bench/FrameBench.h"
#include "engine/app/Prefs.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDTestGuideConfig.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Fight.h"

namespace {

using namespace Torvane::Game;

// The gun with the most pellets, and the soldier who fires fastest.
constexpr int kTwinShotguns = 101060200;
constexpr int kHeavyGunner = 5;

// The last day, with nobody killed in its whole minute and the dragon in the air.
void Prepare(Drive::Driver& driver) {
    driver.Boot();
    driver.Play("until TopInfoPanel\ngone LoadingPanel");
    for (const auto& step : TDTestGuideConfigTable::dataList()) {
        Engine::Prefs::SetInt(Format("test_guide_{0}", step->iD()), 1);
    }
    driver.Play("tutorial");

    GameData& record = *PlayerInfoMgr::data();
    record.currentIdleLevel = TDLevelTable::count();
    PropMgr::S()->AddWeaponById(kTwinShotguns, 1, 1);
    record.chooseWeapon1 = kTwinShotguns;
    record.chooseFriend = kHeavyGunner;
    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
    driver.Play("until GamingPanel\ngone LoadingPanel");

    FpsBattleData& battle = *FpsBattleData::S();
    EntityMgr::S()->FindEntity(battle.playerId).As<FpsPlayerBase>()->Invincible();
    driver.RunUntil([&] { return battle.aliveEnemyCount >= battle.ememyCount; }, battle.levelTime);
    battle.levelTime = 0;
    driver.Wait(4);
}

// Its budget is 0.5 ms of update at the median and 2 ms at p99, 150 calls, and a ratio of 1.5.
void BusiestBattle(benchmark::State& state) {
    Bench::MeasureFrames(state, [](Engine::Application& application) {
        Drive::Driver driver(application, std::cout);
        Prepare(driver);
        return [gunner = std::make_shared<Drive::Gunner>()] { gunner->Act(); };
    });
}
BENCHMARK(BusiestBattle)->Apply(Bench::AsFrameBenchmark);

}  // namespace
