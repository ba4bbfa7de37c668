#pragma once

#include <optional>

#include "engine/Math.h"

// The solids that queries are answered with, in world space. Touching counts as overlapping.
namespace Engine::Shapes {

// Every point within `radius` of the segment. With both ends in one place it is a sphere.
struct Capsule {
    Vector3 start;
    Vector3 end;
    float radius;
};

struct Box {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
};

// Where a ray enters a solid.
struct Entry {
    float distance;
    Vector3 normal;
};

// A ray that starts inside the solid never enters it.
std::optional<Entry> Enter(const Capsule& capsule, const Ray& ray);
std::optional<Entry> Enter(const Box& box, const Ray& ray);

bool Overlap(const Capsule& capsule, const Capsule& probe);
bool Overlap(const Box& box, const Capsule& probe);

}  // namespace Engine::Shapes
