/*
 * Gives the engine the tutorial's three component types in one call.
 */
#include "game/tutorial/Register.h"

#include "game/tutorial/TestGuidePanel.h"

namespace Torvane::Game {

void RegisterTutorial() { Engine::RegisterComponents<TestGuidePanel, TestGuideItem, TestGuideAlaphPanel>(); }

}  // namespace Torvane::Game
