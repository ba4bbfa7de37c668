#include "bench/FrameBench.h"
#include "engine/scene/Scene.h"

namespace {

// Forty animated characters with scenery and particles, measured to compare the drawing between changes; it has no
// limit, since no screen of the game shows it.
void DrawShowcase(benchmark::State& state) {
    Bench::MeasureFrames(state, {}, [](Engine::Application&) {
        if (!Engine::Scenes::Load("Showcase")) throw std::runtime_error("There is no showcase scene");
        return nullptr;
    });
}
BENCHMARK(DrawShowcase)->Apply(Bench::AsFrameBenchmark);

}  // namespace
