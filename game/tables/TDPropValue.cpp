/*
 * Names the columns of an item's value row and ties each to the member it fills, through a member
 * pointer. The headings are plain strings, so the compiler rejects a wrong member but not a
 * misspelt heading; renaming a member leaves its heading as it was.
 */
#include "game/tables/TDPropValue.h"

namespace Torvane::Game {

Pellam::TableColumns TDPropValue::Columns() {
    return {{"ID", &TDPropValue::m_ID},
            {"Name", &TDPropValue::m_Name},
            {"MaxLv", &TDPropValue::m_MaxLv},
            {"Atk", &TDPropValue::m_Atk},
            {"AtkAdd", &TDPropValue::m_AtkAdd},
            {"IAS", &TDPropValue::m_IAS},
            {"CritRate", &TDPropValue::m_CritRate},
            {"Star", &TDPropValue::m_Star},
            {"ClipNum", &TDPropValue::m_ClipNum},
            {"RelodNum", &TDPropValue::m_RelodNum},
            {"ReloadTime", &TDPropValue::m_ReloadTime},
            {"AtkDis", &TDPropValue::m_AtkDis},
            {"HeadShotDAM", &TDPropValue::m_HeadShotDAM},
            {"BuildTime", &TDPropValue::m_BuildTime},
            {"DeadTime", &TDPropValue::m_DeadTime},
            {"BuffID", &TDPropValue::m_BuffID},
            {"BuffValue", &TDPropValue::m_BuffValue}};
}

}  // namespace Torvane::Game
