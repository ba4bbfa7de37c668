#include "game/screens/home/Register.h"

#include "game/screens/home/IdlePanel.h"
#include "game/screens/home/TopInfoPanel.h"

namespace Torvane::Game {

void RegisterHomeScreens() { Engine::RegisterComponents<TopInfoPanel, TopPanel, IdlePanel, IdleWorldUI_go>(); }

}  // namespace Torvane::Game
