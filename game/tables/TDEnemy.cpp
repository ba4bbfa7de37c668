/*
 * Divides the enemy table by isBoss, so a row lands in exactly one of the two lists.
 */
#include "game/tables/TDEnemy.h"

namespace Torvane::Game {

std::vector<TDEnemyTable::RowPtr> TDEnemyTable::GetCanGetNormalEnemy() {
    return Select([](const TDEnemy& row) { return !row.isBoss(); });
}

std::vector<TDEnemyTable::RowPtr> TDEnemyTable::GetCanGetBossEnemy() {
    return Select([](const TDEnemy& row) { return row.isBoss(); });
}

}  // namespace Torvane::Game
