#pragma once

#include <cstdint>

// The one source of the game's rolls: a linear congruential generator that gives the same numbers on every device.
// Every roll advances it, even over an empty range. Main thread only.
namespace Pellam::RandomHelper {

// The generator's state, which anyone may set.
inline int seed = 31;
inline constexpr float precisionFactor = 1.0f / 65535;

// Seeds from the clock, or with the seed of a run that must repeat. The application manager does this as it starts.
void Reseed();

// The state that follows `inputSeed`.
int CalSeed(int inputSeed);

// From min up to, but without, max; min when there is no such number.
int Range(int min, int max);
int64_t Range(int64_t min, int64_t max);
// From min to max, which can come out too.
float Range(float min, float max);

// One roll from `newSeed`. The shared state stays as it was.
int Range(int min, int max, int newSeed);
float Range(float min, float max, int newSeed);

}  // namespace Pellam::RandomHelper
