#include "game/screens/results/Register.h"

#include "game/screens/results/FallSettlementPanel.h"
#include "game/screens/results/FallWeaponItem.h"
#include "game/screens/results/ResultPanels.h"
#include "game/screens/results/UnlockWeaponPanel.h"

namespace Torvane::Game {

// Makes the result screens and the weapon card known to the engine in one call; a new component of
// these screens belongs in this list.
void RegisterResultScreens() {
    Engine::RegisterComponents<VictoryPanel, DefeatedPanel, FallSettlementPanel, FallWeaponItem, UnlockWeaponPanel>();
}

}  // namespace Torvane::Game
