#pragma once

namespace Torvane::Game {

void RegisterBattleScreens();

}  // namespace Torvane::Game
