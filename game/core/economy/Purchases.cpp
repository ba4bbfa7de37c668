/*
 * Sells things for coins, diamonds, stamina, clips or a watched video. Each purchase tests its
 * refusals first and takes payment as the last step that can fail, so nothing has to be refunded.
 * Payment goes through the local Spend to PropMgr; only stars are paid for elsewhere, inside the
 * weapon's own Advance. The boxes are handed on to StoreMgr, which draws and grants the item.
 */
#include "game/core/economy/Purchases.h"

#include "game/core/economy/PropMgr.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPropBase.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"

namespace Torvane::Game {
namespace {

using Define::PropType;
using enum PurchaseResult;

constexpr int kDayStamina = 1;
constexpr int kBossDayStamina = 5;

// False means that the balance was too low, which each caller turns into its own refusal.
bool Spend(PropType type, const BigInteger& price) { return PropMgr::S()->UsePropByType(type, price); }

}  // namespace

PurchaseResult UnlockFactory(BasementSaveData& factory) {
    if (factory.lv > 0) return AtLimit;
    if (!Spend(PropType::Coin, BigInteger(factory.GetConfig()->unlockPrice()))) return TooFewCoins;
    const int id = factory.id;
    PlayerInfoMgr::data()->UnlcokBasement(id);
    Events::Send(UnlockBasementEvent{id});
    DataAnalysisMgr::S()->CustomEvent("basement_unlock", id);
    return Done;
}

PurchaseResult BuyFactoryLevel(BasementSaveData& factory, FactoryCounter counter) {
    if (factory.lv <= 0) return Locked;
    if (factory.lv >= factory.GetConfig()->maxLv()) return AtLimit;
    if (!Spend(PropType::Coin, factory.GetUpgradePrice())) return TooFewCoins;
    factory.AddLv();
    if (counter == FactoryCounter::World) {
        Events::Send<UnlockBasementEvent>();
    } else {
        Events::Send(UpdateBasementEvent{factory.id});
    }
    return Done;
}

BigInteger WeaponLevelPrice(const PropSaveData& weapon) {
    return ValueExtensions::UpgradePropPrice(weapon.lv, BigInteger(weapon.GetConfig()->upgradePrice()));
}

PurchaseResult BuyWeaponLevel(PropSaveData& weapon) {
    if (weapon.lv >= weapon.maxLv) return AtLimit;
    // The price depends on the current level, so it must be taken before AddLv raises it.
    if (!Spend(PropType::Coin, WeaponLevelPrice(weapon))) return TooFewCoins;
    weapon.AddLv();
    Events::Send(UpdateWeaponEvent{weapon.id});
    return Done;
}

PurchaseResult CanRaiseStar(const PropSaveData& weapon) {
    // A weapon at star 1 needs 10 clips: 9 give TooFewClips, 10 give Done. Nothing is taken here.
    return weapon.clip < ValueExtensions::AdvancePropClipNum(weapon.star) ? TooFewClips : Done;
}

PurchaseResult RaiseStar(PropSaveData& weapon) {
    // Advance tests the clips again by itself, so an earlier CanRaiseStar isn't a condition for
    // calling this.
    if (!weapon.Advance()) return TooFewClips;
    Events::Send(UpdateWeaponEvent{weapon.id});
    DataAnalysisMgr::S()->CustomEventDic("weapon_advance",
                                         {{"id", Base::ToString(weapon.id)}, {"star", Base::ToString(weapon.star)}});
    return Done;
}

int BattleStaminaPrice(const TDLevel& day) { return day.isBoss() ? kBossDayStamina : kDayStamina; }

PurchaseResult PayForBattle(const TDLevel& day) {
    return Spend(PropType::Stamina, BattleStaminaPrice(day)) ? Done : TooFewStamina;
}

PurchaseResult BuyBox(std::shared_ptr<const TDGameStore> config, std::shared_ptr<GameStoreSaveData> data, int price) {
    if (data->curItemAdNum == 0) return AtLimit;
    if (!StoreMgr::S()->CanOpenBox(*config)) return NothingToGive;
    // The answer comes back before the box is open. The callback holds shared pointers to the row
    // and the save data, which keep both alive until the video ends.
    if (data->GetBoxRemainTime() == 0) {
        AdsMgr::S()->PlayRewardAd("OnPurchaseFreeBox",
                                  [config, data](bool) { StoreMgr::S()->OpenBoxLogic(*config, *data); });
        return ForVideo;
    }
    // Paid before the box opens, because OpenBoxLogic saves the record: the payment and the item
    // then reach the save together.
    if (!Spend(PropType::Diamond, price)) return TooFewDiamonds;
    StoreMgr::S()->OpenBoxLogic(*config, *data);
    return Done;
}

PurchaseResult BuyCoinPack(int price, const BigInteger& coins) {
    if (!Spend(PropType::Diamond, price)) return TooFewDiamonds;
    PropMgr::S()->AddPropByType(PropType::Coin, coins);
    return Done;
}

}  // namespace Torvane::Game
