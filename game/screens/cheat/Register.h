#pragma once

namespace Torvane::Game {

void RegisterCheatScreen();

}  // namespace Torvane::Game
