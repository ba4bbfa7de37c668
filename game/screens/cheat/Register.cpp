/*
 * Registers the cheat panel's two component types with the engine.
 */
#include "game/screens/cheat/Register.h"

#include "game/screens/cheat/TestPanel.h"

namespace Torvane::Game {

void RegisterCheatScreen() { Engine::RegisterComponents<TestPanel, TestPropItem>(); }

}  // namespace Torvane::Game
