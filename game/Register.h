#pragma once

#include <string_view>

namespace Torvane::Game {

// Loading this scene starts the game.
inline constexpr std::string_view kFirstScene = "Boots";

// Registers everything beneath the game, and then the game's own classes.
void RegisterGame();

}  // namespace Torvane::Game
