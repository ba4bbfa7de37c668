#pragma once

namespace Torvane::Game {

// For a full screen that lies over the base: meanwhile no coins fly out of the world, and the settings button is gone.
void SetHomeCovered(bool isCovered);

}  // namespace Torvane::Game
