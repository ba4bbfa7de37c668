/*
 * Draws every number from one 64-bit state that Next advances and scrambles; floats, ranges and
 * points are all built on it. Two generators last for the whole run: the shared one, and one that
 * only seeds forks, so that forking takes nothing from the shared sequence.
 */
#include "engine/Random.h"

namespace Engine {
namespace {

Random& Forks() {
    static Random forks(2);
    return forks;
}

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random Random::Fork() { return Random(Forks().Next()); }

void Random::SeedAll(std::uint64_t seed) {
    Random seeds(seed);
    Shared() = Random(seeds.Next());
    Forks() = Random(seeds.Next());
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding can't make
// it 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int least, int end) {
    if (end <= least) return least;
    // Widened first, as the difference may not fit an int: from -2000000000 up to 2000000000 there
    // are 4000000000 numbers.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws from left to right, which keeps the numbers the same
        // on every compiler.
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace Engine
