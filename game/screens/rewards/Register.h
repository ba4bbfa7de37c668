#pragma once

namespace Torvane::Game {

void RegisterRewardScreens();

}  // namespace Torvane::Game
