#pragma once

#include "game/tables/TDBasement.h"
#include "game/tables/TDDataValue.h"
#include "game/tables/TDEnemy.h"
#include "game/tables/TDGameStore.h"
#include "game/tables/TDHomeBottom.h"
#include "game/tables/TDLevel.h"
#include "game/tables/TDPlayerWeapon.h"
#include "game/tables/TDPropBase.h"
#include "game/tables/TDPropValue.h"
#include "game/tables/TDTask.h"
#include "game/tables/TDTestGuideConfig.h"

namespace Torvane::Game {

// Calls `visit` with an object of each of the game's own table classes, in the order they are loaded.
template <class Visit>
void ForEachGameTable(Visit visit) {
    visit(TDTestGuideConfigTable());
    visit(TDDataValueTable());
    visit(TDHomeBottomTable());
    visit(TDBasementTable());
    visit(TDPlayerWeaponTable());
    visit(TDPropBaseTable());
    visit(TDPropValueTable());
    visit(TDGameStoreTable());
    visit(TDTaskTable());
    visit(TDEnemyTable());
    visit(TDLevelTable());
}

}  // namespace Torvane::Game
