#include <iostream>

#include "bench/FrameBench.h"
#include "game/core/EventID.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "pellam/kernel/EventSystem.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Torvane::Game;

// The top of the base with six factories at full turbo, on a day whose zombies take a while to kill. Its budget is
// an update of 0.5 ms at the median and 2 ms at p99, 150 calls and a ratio of 1.5.
void PlayIdleBase(benchmark::State& state) {
    constexpr int kDaysOn = 14;
    constexpr int kFrames = 900;
    Bench::MeasureFrames(
        state, "Full home",
        [](Engine::Application& application) {
            Drive::Driver driver(application, std::cout);
            driver.Boot();
            driver.Play("tutorial skip\nuntil IdlePanel\ngone LoadingPanel");

            GameData& record = *PlayerInfoMgr::data();
            record.AddIdleLvl(kDaysOn);
            for (const auto& factory : record.basementDatas.saveDatas()) {
                record.UnlcokBasement(factory->id);
                EventSystem::S()->Send(EventID::OnUnlcokBasement, factory->id);
            }
            record.SetDoubleSpeedRemainTime();
            EventSystem::S()->Send(EventID::OnDoubleSpeedBegin);
            driver.Play("wait 30");
            return nullptr;
        },
        kFrames);
}
BENCHMARK(PlayIdleBase)->Apply(Bench::AsFrameBenchmark);

}  // namespace
