/*
 * Fills in the numbers of the enemies, the friend and the player from tables, weapon and day, and
 * announces changes of their hit points. InitOriginData has to run before a fighter is hurt, since
 * it sets the maximum at which ChangeHp caps a value.
 */
#include "game/world/battle/RoleData.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/combat/WeaponData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDEnemy.h"
#include "game/tables/TDLevel.h"
#include "game/world/battle/EntityBase.h"

namespace Torvane::Game {
namespace {

constexpr int kHumanHp = 100;
constexpr float kFriendReach = 40;

}  // namespace

void EntityData::FillHp(const BigInteger& fullHp) {
    // Both copies start full; later changes touch only bufferRTData.
    originRTData = {fullHp, fullHp};
    bufferRTData = originRTData.CloneValue();
}

void EntityData::ChangeHp(const BigInteger& value, bool isBoss) {
    const bool dies = value <= 0;
    // With a maximum of 100, a value of 130 is stored as 100 and -5 as 0. The store comes before
    // the events, so their listeners read the new value.
    bufferRTData.hp = dies ? BigInteger(0) : std::min(value, maxHp());
    if (dies) Events::Send(RoleDiedEvent{context->entityID(), isBoss});
    Events::Send(RoleHpChangeEvent{context->entityID(), isBoss});
}

EnemyData::EnemyData(Handle<EntityBase> e, std::shared_ptr<const TDEnemy> row, bool asBoss)
    : RoleData(e), config(std::move(row)) {
    isBoss = asBoss || config->isBoss();
}

void EnemyData::InitOriginData() {
    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    const auto level = TDLevelTable::GetData(day);
    if (!level) throw std::runtime_error(Format("Day {0} has no row to make an enemy from", day));
    atk = ValueExtensions::ShootBattleEnemyAtk(isBoss, day);
    atk_distance = config->atkDis();
    atk_cd = config->atkCd();
    atk_anim_time = config->atkAnimTime();
    FillHp(level->GetHp(isBoss));
}

void FriendData::InitOriginData() {
    const WeaponData& weapon = *savedata->GetWeaponData();
    if (!weapon.resConfig()) throw std::runtime_error(Format("Factory {0} has no weapon", savedata->id));
    atk = weapon.realAtk();
    atk_distance = kFriendReach;
    atk_cd = weapon.iAS();
    atk_anim_time = weapon.resConfig()->animIAS();
    FillHp(kHumanHp);
}

void FpsPlayerData::InitOriginData() {
    gameend = false;
    FillHp(kHumanHp);
}

void FpsPlayerData::SetHp(const BigInteger& value) {
    // Once gameend is set, neither the value changes nor do the events go out, so a winner can't
    // be reported dead.
    if (!gameend) ChangeHp(value, false);
}

}  // namespace Torvane::Game
