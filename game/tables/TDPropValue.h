#pragma once

#include "game/tables/TDPlayerWeapon.h"
#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_PROP_VALUE_COLUMNS(COLUMN) \
    COLUMN(int, iD, ID)                    \
    COLUMN(std::string, name, Name)        \
    COLUMN(int, maxLv, MaxLv)              \
    COLUMN(int, star, Star)                \
    COLUMN(int, buffID, BuffID)            \
    COLUMN(float, buffValue, BuffValue)

// What an item does to a weapon's values at one star. The key is the item's id plus the star. Besides its own columns
// it has one for each of a weapon's combat values.
class TDPropValue : public Pellam::TTableRow<TDPropValue> {
public:
    // A cell at or below this leaves its value alone. A blank cell reads as 0, which counts.
    static constexpr float kUnset = -9998;
    static constexpr Pellam::TableSpec kTable{.rowName = "TDPropValue", .fileName = "PropValue"};
    static Pellam::TableColumns Columns() {
        return {PELLAM_COLUMN_ENTRIES(TORVANE_PROP_VALUE_COLUMNS) PELLAM_COLUMN_ENTRIES(TORVANE_WEAPON_VALUE_COLUMNS)};
    }
    PELLAM_COLUMN_ACCESSORS(TORVANE_PROP_VALUE_COLUMNS)
    PELLAM_COLUMN_ACCESSORS(TORVANE_WEAPON_VALUE_COLUMNS)

    int key() const { return m_ID; }

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_PROP_VALUE_COLUMNS)
    PELLAM_COLUMN_MEMBERS(TORVANE_WEAPON_VALUE_COLUMNS)
};

class TDPropValueTable : public Pellam::TTable<TDPropValue> {};

}  // namespace Torvane::Game
