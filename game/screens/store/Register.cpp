/*
 * Makes the store's panels, and the items that fill their lists, known to the engine as components
 * in a single call.
 */
#include "game/screens/store/Register.h"

#include "game/screens/store/DrawConfirmPanel.h"
#include "game/screens/store/StoreHousePanel.h"
#include "game/screens/store/StoreItems.h"
#include "game/screens/store/StorePanel.h"

namespace Torvane::Game {

void RegisterStoreScreens() {
    Engine::RegisterComponents<StorePanel, StoreItem, StoreBoxItem, StoreCashItem, DrawConfirmPanel, StoreHousePanel,
                               StoreHouseItem>();
}

}  // namespace Torvane::Game
