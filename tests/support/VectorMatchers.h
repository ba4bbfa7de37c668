/*
 * Lets tests match a vector by its distance from a point, and prints its components on failure.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Math.h"

namespace glm {

// Stands in glm because gtest finds it through the argument's namespace.
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace glm

namespace Testing {

MATCHER_P2(IsWithin, tolerance, point, "") { return glm::distance(arg, point) <= tolerance; }

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsWithin(tolerance, Engine::Vector3(x, y, z));
}

}  // namespace Testing
