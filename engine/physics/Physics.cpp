#include "engine/physics/Physics.h"

#include <algorithm>
#include <string>

namespace Engine::Physics {
namespace {

bool IsCounted(const Collider& collider, std::uint32_t layers) {
    // A hook may ask while a branch is being deactivated, before this collider has heard of it.
    return collider.Object().IsActiveInHierarchy() && (layers >> collider.Object().GetLayer() & 1) != 0;
}

// The enabled colliders whose objects have one of a set of tags, in the order of Collider::GetEnabled. The bullets
// ask after the same tags many times a frame, and most colliders have none of them, so the list is kept until a
// collider is enabled or disabled or any object's tag changes.
class TaggedList {
public:
    static const std::vector<Collider*>& Get(std::span<const std::string_view> tags) {
        // Each set of tags is a constant of some caller, so there are few.
        static std::vector<TaggedList> s_Lists;
        auto list = std::ranges::find_if(s_Lists, [&](const TaggedList& kept) { return kept.IsFor(tags); });
        if (list == s_Lists.end()) list = s_Lists.insert(s_Lists.end(), TaggedList(tags));
        list->Refresh();
        return list->m_Colliders;
    }

private:
    explicit TaggedList(std::span<const std::string_view> tags) : m_Tags(tags.begin(), tags.end()) {}

    bool IsFor(std::span<const std::string_view> tags) const {
        return std::ranges::equal(m_Tags, tags,
                                  [](const std::string& kept, std::string_view tag) { return kept == tag; });
    }

    void Refresh() {
        const std::uint64_t enabledChanges = Collider::GetEnabledChanges(), tagChanges = SceneObject::GetTagChanges();
        if (m_Built && enabledChanges == m_EnabledChanges && tagChanges == m_TagChanges) return;
        m_Built = true;
        m_EnabledChanges = enabledChanges;
        m_TagChanges = tagChanges;
        m_Colliders.clear();
        for (Collider* collider : Collider::GetEnabled()) {
            const auto tagged = [&](const std::string& tag) { return collider->Object().HasTag(tag); };
            if (std::ranges::any_of(m_Tags, tagged)) m_Colliders.push_back(collider);
        }
    }

    std::vector<std::string> m_Tags;
    bool m_Built = false;
    std::uint64_t m_EnabledChanges = 0, m_TagChanges = 0;
    std::vector<Collider*> m_Colliders;
};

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
    for (Collider* collider : TaggedList::Get(tags)) {
        if (IsCounted(*collider, kAllLayers) && collider->Overlaps(probe)) found.push_back(collider);
    }
    return found;
}

bool IsTagInSphere(std::string_view tag, Vector3 center, float radius) {
    const Shapes::Capsule probe{center, center, std::max(radius, 0.0f)};
    return std::ranges::any_of(TaggedList::Get({&tag, 1}), [&](const Collider* collider) {
        return IsCounted(*collider, kAllLayers) && collider->Overlaps(probe);
    });
}

}  // namespace Engine::Physics
