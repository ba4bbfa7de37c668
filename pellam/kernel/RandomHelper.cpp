/*
 * Advances an integer state by one multiplication and one addition, then maps it to a range. Rolls
 * on the shared state go through Step, which stores the result, while those with their own seed
 * call CalSeed directly. Both use the same mapping, so equal states give equal rolls.
 */
#include "pellam/kernel/RandomHelper.h"

#include <bit>

#include "base/Numeric.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"

namespace Pellam::RandomHelper {
namespace {

constexpr int kMultiplier = 214013;
constexpr int kIncrement = 2531011;

// Pins the exact bits of the factor: a different rounding would change float rolls, and fails the
// build instead.
static_assert(std::bit_cast<uint32_t>(precisionFactor) == 0x37800080);

int64_t IntegerFrom(int state, int64_t min, int64_t max) {
    if (max <= min) return min;
    // The sign bits cancel, so this is never negative.
    const uint64_t mixed = state ^ (state >> 15);
    return min + static_cast<int64_t>(mixed % static_cast<uint64_t>(Base::WrapSub(max, min)));
}

float FloatFrom(int state, float min, float max) {
    // Put as a negation so that a NaN bound also gives min.
    if (!(max > min)) return min;
    // The upper 16 bits give 0 to 65535, scaled to 0 to 1. The unsigned cast keeps a negative
    // state from shifting in sign bits.
    return min + (max - min) * (static_cast<float>(static_cast<uint32_t>(state) >> 16) * precisionFactor);
}

int Step() { return seed = CalSeed(seed); }

}  // namespace

void Reseed() {
    const std::optional<uint32_t> fixed = Engine::App::GetFixedSeed();
    seed = static_cast<int>(fixed ? *fixed : Engine::Time::Now().Ticks());
}

// Overflow is expected here and has to wrap. From 31 the next state is 31 * 214013 + 2531011 =
// 9165414.
int CalSeed(int inputSeed) { return Base::WrapAdd(Base::WrapMul(inputSeed, kMultiplier), kIncrement); }

int Range(int min, int max) { return static_cast<int>(IntegerFrom(Step(), min, max)); }

int64_t Range(int64_t min, int64_t max) { return IntegerFrom(Step(), min, max); }

float Range(float min, float max) { return FloatFrom(Step(), min, max); }

int Range(int min, int max, int newSeed) { return static_cast<int>(IntegerFrom(CalSeed(newSeed), min, max)); }

float Range(float min, float max, int newSeed) { return FloatFrom(CalSeed(newSeed), min, max); }

}  // namespace Pellam::RandomHelper
