#pragma once

namespace Engine {

void RegisterTween();

}  // namespace Engine
