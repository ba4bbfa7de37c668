#pragma once

namespace Engine {

void RegisterRender();

}  // namespace Engine
