/*
 * Writes the cheat panel's chosen day and large grants into the player's record. Balances go
 * through PropMgr, while the day and GrantItem's item are set on the record directly.
 */
#include "game/core/economy/Cheats.h"

#include <algorithm>

#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPropBase.h"

namespace Torvane::Game::Cheats {
namespace {

constexpr int kStaminaGift = 100000;
constexpr int kClipGift = 10000;

}  // namespace

void SetUp(int day, const BigInteger& coins, int diamonds) {
    // The grants that follow mark the record dirty.
    PlayerInfoMgr::data()->currentIdleLevel = std::clamp(day, 1, TDLevelTable::count());
    PropMgr::S()->AddPropByType(Define::PropType::Coin, coins);
    PropMgr::S()->AddPropByType(Define::PropType::Diamond, diamonds);
    PropMgr::S()->AddPropByType(Define::PropType::Stamina, kStaminaGift);
    // Sent last, so that a listener reads the new day together with the new balances.
    Events::Send<StageProgressEvent>();
}

void GrantItem(int id, int star) { PlayerInfoMgr::data()->propDatas.AddProp(id, star, 1); }

void GrantAll(int star) {
    for (const auto& item : TDPropBaseTable::dataList()) {
        PropMgr::S()->AddPropById(item->iD(), 1, star);
        // Clips belong to an item in the list, so the item itself is granted first.
        if (star == 1) PlayerInfoMgr::data()->propDatas.AddPropClip(item->iD(), kClipGift);
    }
}

}  // namespace Torvane::Game::Cheats
