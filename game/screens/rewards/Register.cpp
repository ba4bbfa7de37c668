/*
 * Registers the four reward popups as components; BoostPanel is left out because it is abstract.
 */
#include "game/screens/rewards/Register.h"

#include "game/screens/rewards/BoostPanels.h"
#include "game/screens/rewards/CoinOfferPanels.h"

namespace Torvane::Game {

void RegisterRewardScreens() {
    Engine::RegisterComponents<GetCoinPanel, OfflineRewardsPanel, DoubleIncomePanel, DoubleSpeedPanel>();
}

}  // namespace Torvane::Game
