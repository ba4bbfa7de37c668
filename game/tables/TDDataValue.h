#pragma once

#include "pellam/tables/Table.h"

namespace Torvane::Game {

#define TORVANE_DATA_VALUE_COLUMNS(COLUMN) \
    COLUMN(std::string, iD, ID)            \
    COLUMN(float, value, Value)

// One tuning number of the balance formulas.
class TDDataValue : public Pellam::TTableRow<TDDataValue> {
public:
    static constexpr Pellam::TableSpec kTable{
        .rowName = "TDDataValue", .fileName = "DataValue", .requiredColumn = "ID"};
    static Pellam::TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(TORVANE_DATA_VALUE_COLUMNS)}; }

    const std::string& key() const { return m_ID; }
    PELLAM_COLUMN_ACCESSORS(TORVANE_DATA_VALUE_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(TORVANE_DATA_VALUE_COLUMNS)
};

// The tuning numbers. A copy from the cloud text store may replace them while the game runs.
class TDDataValueTable : public Pellam::TTable<TDDataValue> {
public:
    // The first of the keys that the formulas read which `content` lacks; empty when it has them all.
    static std::string_view FindMissingKey(const Content& content);

    static Pellam::TDTableMetaData GetCloudMetaData() { return metaData(); }
    // Asks the cloud text store for its copy.
    static void OnGetCloudError(const std::string& message);
    // Replaces the table and tells the game, unless the text is malformed or lacks a key.
    static void OnGetCloudTextSuccess(const std::string& text);
};

}  // namespace Torvane::Game
