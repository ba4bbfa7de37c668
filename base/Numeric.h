#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic that gives the same answer on every device and is defined for every input.
namespace Base {

// Truncates toward zero. A value beyond the type's range gives the nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

constexpr int ToInt(double value) { return Saturate<int>(value); }
constexpr int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int64_t RoundToInt64(double value) { return ToInt64(std::nearbyint(value)); }

// Two's-complement results where the plain operators would overflow.
template <std::integral T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
template <std::integral T>
constexpr T WrapSub(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
template <std::integral T>
constexpr T WrapMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// The double result rounded once: the last bit of powf differs between C libraries.
inline float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace Base
