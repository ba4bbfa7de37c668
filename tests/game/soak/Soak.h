#pragma once

#include <cstdlib>

namespace Testing {

// How often a soak test repeats: `./test --soak` asks for the full length.
inline int SoakLength(int brief, int full) { return std::getenv("TORVANE_SOAK") ? full : brief; }

}  // namespace Testing
