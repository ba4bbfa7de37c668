/*
 * Answers item queries by filtering the whole table with Select, or by one Find whose result is
 * then checked for type.
 */
#include "game/tables/TDPropBase.h"

namespace Torvane::Game {

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetPropByType(Define::PropType type) {
    return Select([type](const TDPropBase& row) { return row.type() == type; });
}

TDPropBaseTable::RowPtr TDPropBaseTable::FindOfType(int id, Define::PropType type) {
    RowPtr row = Find(id);
    return row && row->type() == type ? row : nullptr;
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetAllPropByIdAndType(int /*weaponId*/, Define::PropType type) {
    return GetPropByType(type);
}

std::vector<TDPropBaseTable::RowPtr> TDPropBaseTable::GetAllPropByRoleId(int weaponId) {
    constexpr int kIdsPerRole = 100'000;
    // Integer division drops the last five digits: weapon 1203456 gives block 12, which matches
    // ids 1200000 to 1299999, itself included.
    return Select([weaponId](const TDPropBase& row) { return row.iD() / kIdsPerRole == weaponId / kIdsPerRole; });
}

}  // namespace Torvane::Game
