/*
 * Ties the weapon table's column names to members: the first seven belong to TDPlayerWeapon
 * itself, and those from ClipNum on are inherited from WeaponValues.
 */
#include "game/tables/TDPlayerWeapon.h"

namespace Torvane::Game {

// The inherited members are protected, so their addresses can be taken here only by naming them
// through TDPlayerWeapon; &WeaponValues::m_ClipNum wouldn't compile.
Pellam::TableColumns TDPlayerWeapon::Columns() {
    return {{"ID", &TDPlayerWeapon::m_ID},
            {"Name", &TDPlayerWeapon::m_Name},
            {"Type", &TDPlayerWeapon::m_Type},
            {"MaxLv", &TDPlayerWeapon::m_MaxLv},
            {"Distance", &TDPlayerWeapon::m_Distance},
            {"Range", &TDPlayerWeapon::m_Range},
            {"Ballistic", &TDPlayerWeapon::m_Ballistic},
            {"ClipNum", &TDPlayerWeapon::m_ClipNum},
            {"RelodNum", &TDPlayerWeapon::m_RelodNum},
            {"ReloadTime", &TDPlayerWeapon::m_ReloadTime},
            {"Atk", &TDPlayerWeapon::m_Atk},
            {"AtkAdd", &TDPlayerWeapon::m_AtkAdd},
            {"IAS", &TDPlayerWeapon::m_IAS},
            {"AtkDis", &TDPlayerWeapon::m_AtkDis},
            {"CritRate", &TDPlayerWeapon::m_CritRate},
            {"HeadShotDAM", &TDPlayerWeapon::m_HeadShotDAM},
            {"BuildTime", &TDPlayerWeapon::m_BuildTime},
            {"DeadTime", &TDPlayerWeapon::m_DeadTime}};
}

}  // namespace Torvane::Game
