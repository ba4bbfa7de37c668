#pragma once

namespace Torvane::Game {

void RegisterHomeScreens();

}  // namespace Torvane::Game
