/*
 * Sets the shooting battle's enemy count, wave size and wave interval from the current idle level;
 * the other members keep their defaults.
 */
#include "game/core/combat/BattleData.h"

#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

void FpsBattleData::OnSingletonInit() {
    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    ememyCount = ValueExtensions::FpsEnemyCount(day);
    enemyTimesCount = ValueExtensions::FpsEnemyOnceCount(day);
    toNextTime = ValueExtensions::FpsEnemyOnceTime(day);
}

}  // namespace Torvane::Game
