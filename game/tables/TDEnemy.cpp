#include "game/tables/TDEnemy.h"

namespace Torvane::Game {

Pellam::TableColumns TDEnemy::Columns() {
    return {{"ID", &TDEnemy::m_ID},
            {"Name", &TDEnemy::m_Name},
            {"IsBoss", &TDEnemy::m_IsBoss},
            {"IsMelee", &TDEnemy::m_IsMelee},
            {"AtkDis", &TDEnemy::m_AtkDis},
            {"AtkCd", &TDEnemy::m_AtkCd},
            {"EnterTime", &TDEnemy::m_EnterTime},
            {"AtkAnimTime", &TDEnemy::m_AtkAnimTime},
            {"Model", &TDEnemy::m_Model},
            {"Effect", &TDEnemy::m_Effect},
            {"EffectTime", &TDEnemy::m_EffectTime}};
}

std::vector<TDEnemyTable::RowPtr> TDEnemyTable::GetCanGetNormalEnemy() {
    return Select([](const TDEnemy& row) { return !row.isBoss(); });
}

std::vector<TDEnemyTable::RowPtr> TDEnemyTable::GetCanGetBossEnemy() {
    return Select([](const TDEnemy& row) { return row.isBoss(); });
}

}  // namespace Torvane::Game
