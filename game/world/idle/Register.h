#pragma once

namespace Torvane::Game {

void RegisterIdle();

}  // namespace Torvane::Game
