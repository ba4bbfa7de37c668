/*
 * Keeps the list of enabled colliders and turns each collider's local settings into a world-space
 * solid for the queries. The enable hooks edit the list and raise a change count, by which a
 * caller can tell that a list it derived is stale. Shapes are worked out anew from the object's
 * transform on each query, so nothing needs refreshing when an object moves.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Collider*> g_Enabled;
std::uint64_t g_EnabledChanges = 0;

}  // namespace

void Collider::Describe(Fields<Collider>& fields) { fields.Optional("center", &Collider::m_Center); }

const std::vector<Collider*>& Collider::GetEnabled() { return g_Enabled; }

std::uint64_t Collider::GetEnabledChanges() { return g_EnabledChanges; }

Vector3 Collider::GetStretch() const {
    // The first three columns are the object's axes in world space, so their lengths are the
    // scales, without sign.
    const Matrix4& world = Object().GetWorldMatrix();
    return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

void Collider::OnEnable() {
    g_Enabled.push_back(this);
    ++g_EnabledChanges;
}

void Collider::OnDisable() {
    std::erase(g_Enabled, this);
    ++g_EnabledChanges;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("radius", &SphereCollider::m_Radius);
}

Shapes::Capsule SphereCollider::GetShape() const {
    const Vector3 center = GetWorldCenter();
    const Vector3 stretch = GetStretch();
    return {center, center, m_Radius * std::max({stretch.x, stretch.y, stretch.z})};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("radius", &CapsuleCollider::m_Radius);
    fields.Optional("height", &CapsuleCollider::m_Height);
}

Shapes::Capsule CapsuleCollider::GetShape() const {
    const Vector3 center = GetWorldCenter();
    const Vector3 stretch = GetStretch();
    const float radius = m_Radius * std::max(stretch.x, stretch.z);
    // Radius 0.5 and height 2, unscaled, reach 0.5 each way; a height below the diameter gives 0,
    // a sphere.
    const float reach = std::max(0.0f, m_Height * stretch.y / 2 - radius);
    const Vector3 toEnd = Normalized(Vector3(Object().GetWorldMatrix()[1])) * reach;
    return {center - toEnd, center + toEnd, radius};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Optional("size", &BoxCollider::m_Size);
}

Shapes::Box BoxCollider::GetShape() const {
    // A negative size counts as its absolute value, since the box tests need half sizes of at
    // least 0.
    return {GetWorldCenter(), Object().GetRotation(), glm::abs(m_Size) * GetStretch() / 2.0f};
}

}  // namespace Engine
