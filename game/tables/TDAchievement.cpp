/*
 * Pairs the column names of the achievement tables with the members that hold their values, in the
 * order of the header's column macros, whose names and order these lists have to match.
 */
#include "game/tables/TDAchievement.h"

namespace Torvane::Game {

Pellam::TableColumns TDAchievement::Columns() {
    return {{"Id", &TDAchievement::m_Id},
            {"Group", &TDAchievement::m_Group},
            {"RewardGold", &TDAchievement::m_RewardGold},
            {"Describe", &TDAchievement::m_Describe},
            {"Condition1", &TDAchievement::m_Condition1},
            {"Title", &TDAchievement::m_Title},
            {"Condition2", &TDAchievement::m_Condition2}};
}

Pellam::TableColumns TDAchievementType::Columns() {
    return {{"Id", &TDAchievementType::m_Id}, {"Process", &TDAchievementType::m_Process}};
}

}  // namespace Torvane::Game
