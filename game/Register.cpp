/*
 * Runs the registration functions of the framework and the game in one fixed sequence, from the
 * framework and the basic parts up to the screens, the tutorial and the flow.
 */
#include "game/Register.h"

#include "game/core/Register.h"
#include "game/flow/Register.h"
#include "game/sample/KitSample.h"
#include "game/screens/armoury/Register.h"
#include "game/screens/battle/Register.h"
#include "game/screens/cards/Register.h"
#include "game/screens/cheat/Register.h"
#include "game/screens/home/Register.h"
#include "game/screens/results/Register.h"
#include "game/screens/rewards/Register.h"
#include "game/screens/settings/Register.h"
#include "game/screens/startup/Register.h"
#include "game/screens/store/Register.h"
#include "game/screens/worldui/Register.h"
#include "game/tutorial/Register.h"
#include "game/widgets/Register.h"
#include "game/world/battle/Register.h"
#include "game/world/fx/Register.h"
#include "game/world/idle/Register.h"
#include "pellam/Register.h"

namespace Torvane::Game {

// A new folder needs its header above and a call placed after the folders it depends on and before
// those that depend on it.
void RegisterGame() {
    // Each folder comes after those it builds on.
    Pellam::RegisterPellam();
    RegisterFx();
    RegisterCore();
    RegisterIdle();
    RegisterBattle();
    RegisterWorldUI();
    RegisterStartupScreens();
    RegisterScreenWidgets();
    RegisterCards();
    RegisterBattleScreens();
    RegisterResultScreens();
    RegisterSettingsScreens();
    RegisterHomeScreens();
    RegisterArmouryScreens();
    RegisterRewardScreens();
    RegisterStoreScreens();
    RegisterCheatScreen();
    RegisterTutorial();
    RegisterFlow();
    // The sample is a single component, registered directly by its type instead of through a
    // folder's function.
    Engine::RegisterComponents<KitSample>();
}

}  // namespace Torvane::Game
