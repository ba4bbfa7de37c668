#pragma once

namespace Torvane::Game {

void RegisterCards();

}  // namespace Torvane::Game
