#pragma once

namespace Torvane::Game {

void RegisterWorldUI();

}  // namespace Torvane::Game
