#include "engine/physics/Register.h"

#include "engine/physics/Collider.h"

namespace Engine {

void RegisterPhysics() { RegisterComponents<SphereCollider, CapsuleCollider, BoxCollider>(); }

}  // namespace Engine
