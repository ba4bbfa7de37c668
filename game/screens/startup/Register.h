#pragma once

namespace Torvane::Game {

void RegisterStartupScreens();

}  // namespace Torvane::Game
