#pragma once

namespace Torvane::Game {

void RegisterBattle();

}  // namespace Torvane::Game
