#pragma once

namespace Torvane::Game {

// Registers the upgrade, star, warehouse and equipment screens.
void RegisterArmouryScreens();

}  // namespace Torvane::Game
