#pragma once

namespace Torvane::Game {

// Registers what starts the application and the controllers of the scenes.
void RegisterFlow();

}  // namespace Torvane::Game
