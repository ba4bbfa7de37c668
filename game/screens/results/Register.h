#pragma once

namespace Torvane::Game {

void RegisterResultScreens();

}  // namespace Torvane::Game
