#pragma once

namespace Torvane::Game {

void RegisterStoreScreens();

}  // namespace Torvane::Game
