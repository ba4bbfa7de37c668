#pragma once

namespace Torvane::Game {

void RegisterScreenWidgets();

}  // namespace Torvane::Game
