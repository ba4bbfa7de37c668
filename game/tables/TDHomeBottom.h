#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_HOME_BOTTOM_COLUMNS(COLUMN) \
    COLUMN(std::string, iD, ID)             \
    COLUMN(std::string, name, Name)         \
    /* A closed tab shows a lock. */        \
    COLUMN(bool, isOpen, IsOpen)            \
    COLUMN(bool, isShow, IsShow)

// One tab of the home screen's bottom bar, keyed by the name of its Define::HomeBottom value.
class TDHomeBottom : public Pellam::TTableRow<TDHomeBottom> {
public:
    static constexpr Pellam::TableSpec kTable{
        .rowName = "TDHomeBottom", .fileName = "HomeBottom", .requiredColumn = "ID"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_HOME_BOTTOM_COLUMNS)}; }

    const std::string& key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_HOME_BOTTOM_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_HOME_BOTTOM_COLUMNS)
};

class TDHomeBottomTable : public Pellam::TTable<TDHomeBottom> {};

}  // namespace Torvane::Game
