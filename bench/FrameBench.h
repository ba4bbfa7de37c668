#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace Engine {
class Application;
}

namespace Bench {

// Brings a fresh application, with the game's classes registered, to the state that is to be measured. It may give a
// step to run before each measured frame, such as holding the fire button.
using FrameSetUp = std::function<std::function<void()>(Engine::Application&)>;

// Runs frames at 540x960 in turns with the reference frame, so that both meet the same load, and reports the counters
//   draw_ms, reference_ms, draw_ratio   medians of drawing, of the reference frame, and of one over the other
//   update_ms, update_p99_ms            the rest of the frame
//   update_undrawn_ms                   the median of the same in frames run after those without drawing: the
//                                       logic's cost, apart from what coming after a drawn frame adds to it
//   calls, triangles                    the most in any frame
//   PHASE_ms, PHASE_undrawn_ms          the medians of each phase that costs something, in both kinds of frame
// A scene with a name is held to the limits of a scene in the closing table (see ReportBudgets).
// Each use runs in a process of its own. Register it with ->Apply(Bench::AsFrameBenchmark).
void MeasureFrames(benchmark::State& state, const std::string& scene, const FrameSetUp& setUp, int frames = 300);

void AsFrameBenchmark(benchmark::internal::Benchmark* benchmark);

}  // namespace Bench
