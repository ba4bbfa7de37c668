/*
 * Registers the three concrete collider classes and RigidBody; Collider itself is abstract.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void RegisterPhysics() { RegisterComponents<SphereCollider, CapsuleCollider, BoxCollider, RigidBody>(); }

}  // namespace Engine
