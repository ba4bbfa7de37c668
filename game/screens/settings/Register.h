#pragma once

namespace Torvane::Game {

void RegisterSettingsScreens();

}  // namespace Torvane::Game
