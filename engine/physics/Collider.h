#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A solid that queries can find, placed, turned and scaled by its object. Nothing collides by itself. It counts
// for as long as it is active and enabled.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);
    // In the order in which they were enabled.
    static const std::vector<Collider*>& GetEnabled();
    // Grows whenever that list changes.
    static std::uint64_t GetEnabledChanges();

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }

    virtual std::optional<Shapes::Entry> Enter(const Ray& ray) const = 0;
    virtual bool Overlaps(const Shapes::Capsule& probe) const = 0;

protected:
    Vector3 GetWorldCenter() const { return Object().TransformPoint(m_Center); }
    // How much its object stretches each of its own axes.
    Vector3 GetStretch() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 m_Center{};
};

// Under an uneven scale it stays round, and grows with the largest axis.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    std::optional<Shapes::Entry> Enter(const Ray& ray) const override { return Shapes::Enter(GetShape(), ray); }
    bool Overlaps(const Shapes::Capsule& probe) const override { return Shapes::Overlap(GetShape(), probe); }

private:
    Shapes::Capsule GetShape() const;

    float m_Radius = 0.5f;
};

// Stands along its object's y axis. The height includes the round ends.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    float GetHeight() const { return m_Height; }
    void SetHeight(float height) { m_Height = height; }

    std::optional<Shapes::Entry> Enter(const Ray& ray) const override { return Shapes::Enter(GetShape(), ray); }
    bool Overlaps(const Shapes::Capsule& probe) const override { return Shapes::Overlap(GetShape(), probe); }

private:
    Shapes::Capsule GetShape() const;

    float m_Radius = 0.5f;
    float m_Height = 2;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size) { m_Size = size; }

    std::optional<Shapes::Entry> Enter(const Ray& ray) const override { return Shapes::Enter(GetShape(), ray); }
    bool Overlaps(const Shapes::Capsule& probe) const override { return Shapes::Overlap(GetShape(), probe); }

private:
    Shapes::Box GetShape() const;

    Vector3 m_Size{1};
};

}  // namespace Engine
