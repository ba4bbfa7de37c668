#include "bench/FrameBench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/Console.h"
#include "base/TemporaryFolder.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/ReferenceFrame.h"
#include "game/Register.h"
#include "tools/drive/Driver.h"

namespace Bench {
namespace {

// Shaders compile and assets upload during these.
constexpr int kWarmUpFrames = 20;

struct Figures {
    double draw, reference, ratio, update, slowUpdate;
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
    return {Percentile(draws, 0.5),   Percentile(references, 0.5), Percentile(ratios, 0.5),
            Percentile(updates, 0.5), Percentile(updates, 0.99),   most};
}

// A process can run only one application.
std::optional<Figures> MeasureInChild(const FrameSetUp& setUp, int frames) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    Figures figures{};
    const pid_t child = fork();
    if (child == 0) {
        Base::Console::SetLeastPrinted(Base::Severity::Error);
        const bool measured = Base::Guarded([&] { figures = Measure(setUp, frames); });
        _exit(measured && write(ends[1], &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool received = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return received ? std::optional(figures) : std::nullopt;
}

}  // namespace

void MeasureFrames(benchmark::State& state, const FrameSetUp& setUp, int frames) {
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Figures> figures = MeasureInChild(setUp, frames);
        if (!figures) return state.SkipWithError("the run failed");
        state.SetIterationTime((figures->draw + figures->update) / 1000);
        state.counters = {{"draw_ms", figures->draw},
                          {"reference_ms", figures->reference},
                          {"draw_ratio", figures->ratio},
                          {"update_ms", figures->update},
                          {"update_p99_ms", figures->slowUpdate},
                          {"calls", figures->most.calls},
                          {"triangles", figures->most.triangles}};
    }
}

void AsFrameBenchmark(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace Bench
