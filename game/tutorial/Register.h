#pragma once

namespace Torvane::Game {

// Registers the tutorial's panels.
void RegisterTutorial();

}  // namespace Torvane::Game
