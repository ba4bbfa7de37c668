#pragma once

namespace Torvane::Game {

void RegisterCore();

}  // namespace Torvane::Game
