/*
 * Turns a refused purchase into a message for the player.
 */
#include "game/screens/store/BoxPurchase.h"

#include "game/core/economy/Purchases.h"
#include "game/widgets/PopupPanel.h"

namespace Torvane::Game {

void ExplainStoreRefusal(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::AtLimit: return ShowRefusal("Today's count is consumed, please wait for tomorrow!");
        case PurchaseResult::NothingToGive: return ShowRefusal("Unlock a factory first!");
        case PurchaseResult::TooFewDiamonds: return ShowRefusal("Diamond is not enough!");
        // A purchase that succeeded ends here too, so callers can pass on a result without testing
        // it first.
        default: return;
    }
}

}  // namespace Torvane::Game
