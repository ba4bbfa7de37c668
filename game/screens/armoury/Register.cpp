/*
 * Makes the armoury's panels known to the engine as components, along with the smaller items,
 * buttons and views that go with them, in a single call that takes the types as its list.
 */
#include "game/screens/armoury/Register.h"

#include "game/screens/armoury/UpgradePropPanel.h"
#include "game/screens/armoury/UpgradePropStarPanel.h"
#include "game/screens/armoury/WarehousePanel.h"
#include "game/screens/armoury/WeaponSystemPanel.h"
#include "game/screens/armoury/WeaponSystemPropView.h"

namespace Torvane::Game {

void RegisterArmouryScreens() {
    Engine::RegisterComponents<UpgradePropPanel, UpgradePropStarPanel, UpgradePropStarSuccessPanel, WarehouseItem,
                               WarehousePanel, WeaponSystemPanel, WeaponSystemPropBtn, WeaponSystemPropItem,
                               WeaponSystemPropView>();
}

}  // namespace Torvane::Game
