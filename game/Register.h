#pragma once

namespace Torvane::Game {

// Registers everything beneath the game, and then the game's own classes.
void RegisterGame();

}  // namespace Torvane::Game
