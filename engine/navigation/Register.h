#pragma once

namespace Engine {

void RegisterNavigation();

}  // namespace Engine
