#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {

// Whether a push is spread over time or instant, and whether mass counts.
enum class PushKind { Force, Acceleration, Impulse, VelocityChange };

// The settings of a moving body, and the sum of the pushes it was given. The engine has no dynamics: these are held
// for whatever code moves the object.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields) {
        fields.Optional("kinematic", &RigidBody::m_Kinematic);
        fields.Optional("drag", &RigidBody::m_Drag);
        fields.Optional("angularDrag", &RigidBody::m_AngularDrag);
    }

    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic) { m_Kinematic = kinematic; }
    float GetDrag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }
    float GetAngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag; }

    void Push(Vector3 push, PushKind kind) { m_Pushes.at(static_cast<std::size_t>(kind)) += push; }
    Vector3 GetPushes(PushKind kind) const { return m_Pushes.at(static_cast<std::size_t>(kind)); }

private:
    bool m_Kinematic = false;
    float m_Drag = 0;
    float m_AngularDrag = 0;
    std::array<Vector3, 4> m_Pushes{};
};

}  // namespace Engine
