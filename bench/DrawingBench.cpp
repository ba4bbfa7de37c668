#include "bench/FrameBench.h"
#include "engine/scene/Scene.h"

namespace {

// Forty animated characters with scenery and particles. Its budget is 100 calls, 40,000 triangles and a ratio of 1.5.
void DrawShowcase(benchmark::State& state) {
    Bench::MeasureFrames(state, {}, [](Engine::Application&) {
        if (!Engine::Scenes::Load("Showcase")) throw std::runtime_error("There is no showcase scene");
        return nullptr;
    });
}
BENCHMARK(DrawShowcase)->Apply(Bench::AsFrameBenchmark);

}  // namespace
