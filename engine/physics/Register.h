#pragma once

namespace Engine {

void RegisterPhysics();

}  // namespace Engine
