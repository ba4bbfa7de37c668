#include "bench/FrameBench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "base/TemporaryFolder.h"
#include "bench/Budget.h"
#include "bench/InChild.h"
#include "engine/Application.h"
#include "engine/app/App.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/ReferenceFrame.h"
#include "game/Register.h"
#include "tools/drive/Driver.h"

namespace Bench {
namespace {

// Shaders compile and assets upload during these.
constexpr int kWarmUpFrames = 20;
// Run after the drawn frames, to tell the logic's own cost from what coming after a drawn frame adds to it.
constexpr int kUndrawnFrames = 300;
// Phases that take less at the median are left out of the counters.
constexpr double kLeastReportedPhase = 0.005;

constexpr std::size_t kPhases = static_cast<std::size_t>(Engine::Phase::Count);

struct Figures {
    double draw, reference, ratio, update, slowUpdate, undrawnUpdate;
    Engine::DrawStats most;
    // Medians by phase, of the drawn frames and of those that follow without drawing.
    Engine::PhaseCosts phases, undrawnPhases;
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

Engine::PhaseCosts Medians(const std::vector<Engine::PhaseCosts>& frames) {
    Engine::PhaseCosts medians{};
    for (std::size_t phase = 0; phase < kPhases; ++phase) {
        std::vector<double> values;
        for (const Engine::PhaseCosts& frame : frames) values.push_back(frame[phase]);
        medians[phase] = Percentile(std::move(values), 0.5);
    }
    return medians;
}

Figures Measure(const FrameSetUp& setUp, int frames) {
    using Stopwatch = std::chrono::steady_clock;
    const Base::TemporaryFolder data;
    Engine::Application application(Drive::Driver::GetDefaultOptions(data.GetPath()));
    Torvane::Game::RegisterGame();
    const std::function<void()> beforeFrame = setUp(application);
    Engine::Screen::RequireGraphics();
    const Engine::ReferenceFrame reference(Engine::Screen::GetSize());

    std::vector<double> draws, references, ratios, updates;
    std::vector<Engine::PhaseCosts> phases, undrawnPhases;
    Engine::DrawStats most;
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        if (beforeFrame) beforeFrame();
        application.Step(true);
        const Stopwatch::time_point start = Stopwatch::now();
        reference.Draw();
        if (frame < 0) continue;
        references.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
        draws.push_back(application.GetLastFrameCost().draw);
        updates.push_back(application.GetLastFrameCost().update);
        phases.push_back(application.GetLastFrameCost().phases);
        ratios.push_back(draws.back() / references.back());
        const Engine::DrawStats drawn = Engine::GetDrawStats();
        most = {std::max(most.calls, drawn.calls), std::max(most.triangles, drawn.triangles)};
    }
    std::vector<double> undrawnUpdates;
    for (int frame = 0; frame < kUndrawnFrames; ++frame) {
        if (beforeFrame) beforeFrame();
        application.Step(false);
        undrawnUpdates.push_back(application.GetLastFrameCost().update);
        undrawnPhases.push_back(application.GetLastFrameCost().phases);
    }
    return {Percentile(draws, 0.5),
            Percentile(references, 0.5),
            Percentile(ratios, 0.5),
            Percentile(updates, 0.5),
            Percentile(updates, 0.99),
            Percentile(undrawnUpdates, 0.5),
            most,
            Medians(phases),
            Medians(undrawnPhases)};
}

// The limits of a scene: the busiest home and the two fullest battles. Each is a line that a change must not cross,
// set above what the game gives on three cores of a shared machine that builds keep off by the swing of its figures
// from run to run, so that a figure over it is a change's doing and not the machine's.
// - The update's median was 0.66 to 0.71 ms at the busiest home and 0.29 to 0.47 ms in the battles.
// - Its 99th percentile was 0.62 to 1.25 ms, and up to 2.75 ms in a round while other programs used the same cores.
// - The drawing was 1.26 to 1.68 times the reference frame, which the machine's load moves by as much as 0.2.
// - The calls were 93 at the home and 42 in the battles, the same in every round; half as many again means that
//   something that was drawn in one call no longer is.
constexpr double kMedianUpdate = 0.9;
constexpr double kSlowUpdate = 3;
constexpr double kDrawingRatio = 1.8;
constexpr double kDrawCalls = 140;

void ReportBudgets(const std::string& scene, const Figures& figures) {
    Report({scene + ": median update, ms", figures.update, kMedianUpdate});
    Report({scene + ": p99 update, ms", figures.slowUpdate, kSlowUpdate});
    Report({scene + ": drawing, times the reference", figures.ratio, kDrawingRatio,
            fmt::format("{:.1f} ms against {:.1f} ms", figures.draw, figures.reference)});
    Report({scene + ": draw calls", static_cast<double>(figures.most.calls), kDrawCalls,
            fmt::format("{} triangles", figures.most.triangles)});
}

}  // namespace

void MeasureFrames(benchmark::State& state, const std::string& scene, const FrameSetUp& setUp, int frames) {
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Figures> figures = InChild([&] { return Measure(setUp, frames); });
        if (!figures) return state.SkipWithError("the run failed");
        if (!scene.empty()) ReportBudgets(scene, *figures);
        state.SetIterationTime((figures->draw + figures->update) / 1000);
        for (std::size_t phase = 0; phase < kPhases; ++phase) {
            const auto name = std::string(Engine::GetPhaseName(static_cast<Engine::Phase>(phase)));
            if (static_cast<Engine::Phase>(phase) == Engine::Phase::Draw) continue;
            if (figures->phases[phase] < kLeastReportedPhase) continue;
            state.counters[name + "_ms"] = figures->phases[phase];
            state.counters[name + "_undrawn_ms"] = figures->undrawnPhases[phase];
        }
        state.counters.insert({{"draw_ms", figures->draw},
                               {"reference_ms", figures->reference},
                               {"draw_ratio", figures->ratio},
                               {"update_ms", figures->update},
                               {"update_p99_ms", figures->slowUpdate},
                               {"update_undrawn_ms", figures->undrawnUpdate},
                               {"calls", figures->most.calls},
                               {"triangles", figures->most.triangles}});
    }
}

void AsFrameBenchmark(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace Bench
