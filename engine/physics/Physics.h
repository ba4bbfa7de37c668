#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RayHit {
    Handle<Collider> collider;
    Handle<SceneObject> object;  // The collider's own.
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
};

// Questions about the colliders as they stand at this moment. `layers` has one bit for each layer to look at.
// Main thread only.
namespace Physics {

inline constexpr std::uint32_t kAllLayers = ~0u;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Every collider that the ray enters within `reach`, the nearest first; so not one that contains its origin.
// The direction may have any length; with none, nothing is hit.
std::vector<RayHit> CastRayAll(Vector3 origin, Vector3 direction, float reach = kUnlimited,
                               std::uint32_t layers = kAllLayers);
// The first of those.
std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction, float reach = kUnlimited,
                              std::uint32_t layers = kAllLayers);

// The colliders that touch the solid or lie inside it, the longest enabled first.
std::vector<Handle<Collider>> FindInSphere(Vector3 center, float radius, std::uint32_t layers = kAllLayers);
// `start` and `end` are the centres of the round ends.
std::vector<Handle<Collider>> FindInCapsule(Vector3 start, Vector3 end, float radius,
                                            std::uint32_t layers = kAllLayers);
// Those of FindInCapsule whose object has one of the tags, in the same order. The tags are looked at before the
// solids, so it is much quicker when most colliders are of no interest to the caller.
std::vector<Handle<Collider>> FindTaggedInCapsule(std::span<const std::string_view> tags, Vector3 start, Vector3 end,
                                                  float radius);
// Whether FindInSphere would give one whose object has the tag. It is much quicker in a crowd.
bool IsTagInSphere(std::string_view tag, Vector3 center, float radius);

}  // namespace Physics
}  // namespace Engine
