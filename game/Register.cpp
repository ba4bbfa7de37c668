#include "game/Register.h"

#include "game/core/Register.h"
#include "game/sample/KitSample.h"
#include "game/screens/cards/Register.h"
#include "game/screens/home/Register.h"
#include "game/screens/startup/Register.h"
#include "game/screens/worldui/Register.h"
#include "game/tutorial/Register.h"
#include "game/world/battle/Register.h"
#include "game/world/fx/Register.h"
#include "game/world/idle/Register.h"
#include "pellam/Register.h"

namespace Torvane::Game {

void RegisterGame() {
    // Each folder comes after those it builds on.
    Pellam::RegisterPellam();
    RegisterFx();
    RegisterCore();
    RegisterIdle();
    RegisterBattle();
    RegisterWorldUI();
    RegisterStartupScreens();
    RegisterCards();
    RegisterHomeScreens();
    RegisterTutorial();
    Engine::RegisterComponents<KitSample>();
}

}  // namespace Torvane::Game
