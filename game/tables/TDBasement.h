/*
 * Describes the factory table: one macro lists the columns, and TDBasement expands it into column
 * entries, accessors and members, with m_ID as the row's key.
 */
#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

// Notes between the columns must be block comments, since a // comment would run on through the
// backslash and swallow the columns below it. The prices are text because an int could overflow.
#define TORVANE_BASEMENT_COLUMNS(COLUMN)            \
    COLUMN(int, iD, ID)                             \
    COLUMN(std::string, name, Name)                 \
    COLUMN(int, maxLv, MaxLv)                       \
    /* The items that it starts with. */            \
    COLUMN(int, weaponId, WeaponId)                 \
    COLUMN(int, accessoriesId, AccessoriesId)       \
    COLUMN(int, clothesId, ClothesId)               \
    /* Big integers in decimal. */                  \
    COLUMN(std::string, upgradePrice, UpgradePrice) \
    COLUMN(std::string, unlockPrice, UnlockPrice)

// One factory of the base. Ids are dense from 0.
class TDBasement : public Pellam::TTableRow<TDBasement> {
public:
    static constexpr Pellam::TableSpec kTable{.rowName = "TDBasement", .fileName = "Basement"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_BASEMENT_COLUMNS)}; }

    int key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_BASEMENT_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_BASEMENT_COLUMNS)
};

class TDBasementTable : public Pellam::TTable<TDBasement> {};

}  // namespace Torvane::Game
