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

struct Figures {
    double draw, reference, ratio, update, slowUpdate, undrawnUpdate;
    Engine::DrawStats most;
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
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
        ratios.push_back(draws.back() / references.back());
        const Engine::DrawStats drawn = Engine::GetDrawStats();
        most = {std::max(most.calls, drawn.calls), std::max(most.triangles, drawn.triangles)};
    }
    std::vector<double> undrawnUpdates;
    for (int frame = 0; frame < kUndrawnFrames; ++frame) {
        if (beforeFrame) beforeFrame();
        application.Step(false);
        undrawnUpdates.push_back(application.GetLastFrameCost().update);
    }
    return {Percentile(draws, 0.5),
            Percentile(references, 0.5),
            Percentile(ratios, 0.5),
            Percentile(updates, 0.5),
            Percentile(updates, 0.99),
            Percentile(undrawnUpdates, 0.5),
            most};
}

void ReportBudgets(const std::string& scene, const Figures& figures) {
    Report({scene + ": median update, ms", figures.update, 0.5});
    Report({scene + ": p99 update, ms", figures.slowUpdate, 2});
    Report({scene + ": drawing, times the reference", figures.ratio, 1.5,
            fmt::format("{:.1f} ms against {:.1f} ms", figures.draw, figures.reference)});
    Report({scene + ": draw calls", static_cast<double>(figures.most.calls), 150,
            fmt::format("{} triangles", figures.most.triangles)});
}

}  // namespace

void MeasureFrames(benchmark::State& state, const std::string& scene, const FrameSetUp& setUp, int frames) {
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Figures> figures = InChild([&] { return Measure(setUp, frames); });
        if (!figures) return state.SkipWithError("the run failed");
        if (!scene.empty()) ReportBudgets(scene, *figures);
        state.SetIterationTime((figures->draw + figures->update) / 1000);
        state.counters = {{"draw_ms", figures->draw},
                          {"reference_ms", figures->reference},
                          {"draw_ratio", figures->ratio},
                          {"update_ms", figures->update},
                          {"update_p99_ms", figures->slowUpdate},
                          {"update_undrawn_ms", figures->undrawnUpdate},
                          {"calls", figures->most.calls},
                          {"triangles", figures->most.triangles}};
    }
}

void AsFrameBenchmark(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace Bench
