#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace Engine {

// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_State(seed) {}

    // The generator of the game's logic, seeded when the application starts. Main thread only.
    static Random& Shared();
    // A generator of its own, seeded from the run's seed, for effects that must not disturb the logic's numbers.
    static Random Fork();
    static void SeedAll(std::uint64_t seed);

    std::uint64_t Next();
    // From 0 up to 1.
    float Value();
    float Range(float least, float most) { return least + (most - least) * Value(); }
    // From `least` up to, but without, `end`; `least` when there is no such number.
    int Range(int least, int end);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t m_State;
};

}  // namespace Engine
