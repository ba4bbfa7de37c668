#include <iostream>

#include "bench/FrameBench.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "pellam/kernel/EventSystem.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Torvane::Game;

constexpr int kDaysOn = 14;
constexpr int kFrames = 900;

// Boots to the home, moves the day on, unlocks every factory and raises each to the given level, then turns on the
// double speed and lets the base fill up.
Bench::FrameSetUp BaseAt(int factoryLevel) {
    return [factoryLevel](Engine::Application& application) -> std::function<void()> {
        Drive::Driver driver(application, std::cout);
        driver.Boot();
        driver.Play("tutorial skip\nuntil IdlePanel\ngone LoadingPanel");

        GameData& record = *PlayerInfoMgr::data();
        record.AddIdleLvl(kDaysOn);
        for (const auto& factory : record.basementDatas.saveDatas()) {
            record.UnlcokBasement(factory->id);
            EventSystem::S()->Send(EventID::OnUnlcokBasement, factory->id);
            while (factory->lv < factoryLevel) factory->AddLv();
        }
        record.SetDoubleSpeedRemainTime();
        EventSystem::S()->Send(EventID::OnDoubleSpeedBegin);
        driver.Play("wait 30");
        return nullptr;
    };
}

// The busiest base that a player reaches: six factories at level 30, the second stage, at full turbo, on a day whose
// zombies take a while to kill. It is held to the limits of a scene (see ReportBudgets).
void PlayIdleBase(benchmark::State& state) { Bench::MeasureFrames(state, "Full home", BaseAt(30), kFrames); }
BENCHMARK(PlayIdleBase)->Apply(Bench::AsFrameBenchmark);

// The same base with its factories just unlocked, kept for comparison with earlier figures; it has no budget.
void PlayIdleBaseFirstLevel(benchmark::State& state) { Bench::MeasureFrames(state, "", BaseAt(1), kFrames); }
BENCHMARK(PlayIdleBaseFirstLevel)->Apply(Bench::AsFrameBenchmark);

}  // namespace
