/*
 * Makes the component types of the idle base and its battle known to the engine in one call.
 */
#include "game/world/idle/Register.h"

#include "game/world/idle/BasementCtrller.h"
#include "game/world/idle/BasementModel.h"
#include "game/world/idle/BasementRole.h"
#include "game/world/idle/BasementView.h"
#include "game/world/idle/BoostEntries.h"
#include "game/world/idle/HomeIdleMgr.h"
#include "game/world/idle/IdleBattleCtrller.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "game/world/idle/IdleBattleRole.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/idle/IdleCoinEffect.h"

namespace Torvane::Game {

void RegisterIdle() {
    // A new component class needs its header above and its name in this list. IdleBattleUnit is
    // absent because it serves as a base class for others.
    Engine::RegisterComponents<HomeIdleMgr, BasementCtrller, BasementModel, BasementRole, BasementView,
                               IdleBattleCtrller, IdleBattleEnemy, IdleBattleRole, IdleBulletBase, IdleCoinEffect,
                               DoubleIncomeEnter, DoubleSpeedEnter>();
}

}  // namespace Torvane::Game
