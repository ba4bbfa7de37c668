#include <iostream>
#include <memory>
#include <stdexcept>

#include "bench/FrameBench.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/tables/TDLevel.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Fight.h"

// Both battles are on the last day, and are held to the limits of a scene (see ReportBudgets).
namespace {

using namespace Torvane::Game;

// The gun with the most pellets, and the soldier who fires fastest.
constexpr int kTwinShotguns = 101060200;
constexpr int kHeavyGunner = 5;

Handle<FpsPlayerBase> EnterLastDay(Drive::Driver& driver) {
    driver.Boot();
    driver.Play("tutorial skip\nuntil TopInfoPanel\ngone LoadingPanel");

    GameData& record = *PlayerInfoMgr::data();
    record.currentIdleLevel = TDLevelTable::count();
    PropMgr::S()->AddWeaponById(kTwinShotguns, 1, 1);
    record.chooseWeapon1 = kTwinShotguns;
    record.chooseFriend = kHeavyGunner;
    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
    driver.Play("until GamingPanel\ngone LoadingPanel");
    return EntityMgr::S()->FindEntity(FpsBattleData::S()->playerId).As<FpsPlayerBase>();
}

template <class Condition>
void MeasureFrom(benchmark::State& state, const std::string& scene, bool withDragon, Condition isTime) {
    Bench::MeasureFrames(state, scene, [&](Engine::Application& application) {
        Drive::Driver driver(application, std::cout);
        const Handle<FpsPlayerBase> player = EnterLastDay(driver);
        if (!driver.RunUntil([&] { return isTime(*player); }, FpsBattleData::kSecondsBeforeBoss)) {
            throw std::runtime_error("The battle never got that far");
        }
        if (withDragon) FpsBattleData::S()->levelTime = 0;
        player->Invincible();
        return [gunner = std::make_shared<Drive::Gunner>()] { gunner->Act(); };
    });
}

// The first zombies reach the barricade, with the street full behind them and the dragon overhead.
void FightDragon(benchmark::State& state) {
    MeasureFrom(state, "Dragon battle", true,
                [](const FpsPlayerBase& player) { return player.playerData()->hp() < player.playerData()->maxHp(); });
}
BENCHMARK(FightDragon)->Apply(Bench::AsFrameBenchmark);

// The most that a battle can show: the last five seconds of a player who hasn't killed a single zombie.
void FightOverrun(benchmark::State& state) {
    MeasureFrom(state, "Overrun battle", false, [](const FpsPlayerBase& player) {
        return player.playerData()->hp() * 2 < player.playerData()->maxHp();
    });
}
BENCHMARK(FightOverrun)->Apply(Bench::AsFrameBenchmark);

}  // namespace
