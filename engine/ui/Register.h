#pragma once

namespace Engine {

void RegisterUI();

}  // namespace Engine
