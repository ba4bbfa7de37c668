#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

bool IsCounted(const Collider& collider, std::uint32_t layers) {
    // A hook may ask while a branch is being deactivated, before this collider has heard of it.
    return collider.Object().IsActiveInHierarchy() && (layers >> collider.Object().GetLayer() & 1) != 0;
}

}  // namespace

std::vector<RayHit> CastRayAll(Vector3 origin, Vector3 direction, float reach, std::uint32_t layers) {
    const Ray ray{origin, Normalized(direction)};
    std::vector<RayHit> hits;
    if (ray.direction == Vector3(0)) return hits;
    for (Collider* collider : Collider::GetEnabled()) {
        const auto entry = IsCounted(*collider, layers) ? collider->Enter(ray) : std::nullopt;
        if (!entry || entry->distance > reach) continue;
        hits.push_back(
            {collider, collider->GetObject(), ray.GetPoint(entry->distance), entry->normal, entry->distance});
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastRay(Vector3 origin, Vector3 direction, float reach, std::uint32_t layers) {
    const std::vector<RayHit> hits = CastRayAll(origin, direction, reach, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Handle<Collider>> FindInSphere(Vector3 center, float radius, std::uint32_t layers) {
    return FindInCapsule(center, center, radius, layers);
}

std::vector<Handle<Collider>> FindInCapsule(Vector3 start, Vector3 end, float radius, std::uint32_t layers) {
    const Shapes::Capsule probe{start, end, std::max(radius, 0.0f)};
    std::vector<Handle<Collider>> found;
    for (Collider* collider : Collider::GetEnabled()) {
        if (IsCounted(*collider, layers) && collider->Overlaps(probe)) found.push_back(collider);
    }
    return found;
}

std::vector<Handle<Collider>> FindTaggedInCapsule(std::span<const std::string_view> tags, Vector3 start, Vector3 end,
                                                  float radius) {
    const Shapes::Capsule probe{start, end, std::max(radius, 0.0f)};
    std::vector<Handle<Collider>> found;
    for (Collider* collider : Collider::GetEnabled()) {
        const auto tagged = [&](std::string_view tag) { return collider->Object().HasTag(tag); };
        if (std::ranges::any_of(tags, tagged) && IsCounted(*collider, kAllLayers) && collider->Overlaps(probe)) {
            found.push_back(collider);
        }
    }
    return found;
}

bool IsTagInSphere(std::string_view tag, Vector3 center, float radius) {
    const Shapes::Capsule probe{center, center, std::max(radius, 0.0f)};
    return std::ranges::any_of(Collider::GetEnabled(), [&](const Collider* collider) {
        return collider->Object().HasTag(tag) && IsCounted(*collider, kAllLayers) && collider->Overlaps(probe);
    });
}

}  // namespace Engine::Physics
