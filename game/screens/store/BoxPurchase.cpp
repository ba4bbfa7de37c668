#include "game/screens/store/BoxPurchase.h"

#include "game/core/economy/PropMgr.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/record/GameStoreSaveData.h"
#include "game/widgets/PopupPanel.h"
#include "pellam/ads/AdsMgr.h"

namespace Torvane::Game {

bool SpendDiamonds(int price) {
    const bool isPaid = PropMgr::S()->UsePropByType(Define::PropType::Diamond, price);
    if (!isPaid) ShowRefusal("Diamond is not enough!");
    return isPaid;
}

void BuyBox(std::shared_ptr<const TDGameStore> config, std::shared_ptr<GameStoreSaveData> data, int price) {
    if (!StoreMgr::S()->CanOpenBox(*config)) return ShowRefusal("Unlock a factory first!");
    if (data->GetBoxRemainTime() == 0) {
        AdsMgr::S()->PlayRewardAd("OnPurchaseFreeBox",
                                  [config, data](bool) { StoreMgr::S()->OpenBoxLogic(*config, *data); });
    } else if (SpendDiamonds(price)) {
        StoreMgr::S()->OpenBoxLogic(*config, *data);
    }
}

}  // namespace Torvane::Game
