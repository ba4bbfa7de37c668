/*
 * Ties the eight column names of the factory table to the members of TDBasement, in the order in
 * which the header's column macro lists them.
 */
#include "game/tables/TDBasement.h"

namespace Torvane::Game {

Pellam::TableColumns TDBasement::Columns() {
    return {{"ID", &TDBasement::m_ID},
            {"Name", &TDBasement::m_Name},
            {"MaxLv", &TDBasement::m_MaxLv},
            {"WeaponId", &TDBasement::m_WeaponId},
            {"AccessoriesId", &TDBasement::m_AccessoriesId},
            {"ClothesId", &TDBasement::m_ClothesId},
            {"UpgradePrice", &TDBasement::m_UpgradePrice},
            {"UnlockPrice", &TDBasement::m_UnlockPrice}};
}

}  // namespace Torvane::Game
