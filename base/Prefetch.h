#pragma once

#include <cstddef>

namespace Base {

// The size of a line of the processor's caches, in bytes.
inline constexpr std::size_t kCacheLine = 64;

// Asks for the lines that hold `bytes` bytes from `start`, ahead of reading them. It changes nothing but how long the
// reads that follow take.
inline void PrefetchRange(const void* start, std::size_t bytes) {
    const auto* const first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(first + offset);
}

}  // namespace Base
