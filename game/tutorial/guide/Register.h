#pragma once

namespace Torvane::Game {

void RegisterGuidePanels();

}  // namespace Torvane::Game
