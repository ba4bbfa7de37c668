/*
 * Does the part of table reading that is the same for every row type: the log messages, the check
 * for a required column, and the loop that hands each cell to its member. NumberColumns numbers a
 * row's columns, and ReadColumns uses those numbers to find them again.
 */
#include "pellam/tables/Table.h"

#include <algorithm>

#include "pellam/kernel/Log.h"

namespace Pellam {
void TableSpec::LogDuplicate(std::string_view key) const {
    const std::string table = tableName.empty() ? std::string(rowName) + "Table" : std::string(tableName);
    Log::e("Invaild,  {0} Id already exists {1}", table, key);
}

void TableSpec::LogMiss(std::string_view key) const {
    constexpr std::string_view kMessage = "Can't find key {0} in {1}";
    switch (miss) {
        case MissedLookup::Warning: Log::w(kMessage, key, rowName); break;
        case MissedLookup::Error: Log::e(kMessage, key, rowName); break;
        case MissedLookup::Silent: break;
    }
}

void TableSpec::LogParsed() const { Log::i("Parse Success {0}", rowName); }

void TableSpec::LogRefused(std::string_view reason) const {
    Log::w("Keeping the current rows of {0}: {1}", rowName, reason);
}

void TableSpec::CheckColumns(const DataStreamReader& reader) const {
    // A file without rows passes, whatever its header holds.
    if (requiredColumn.empty() || reader.GetRowCount() == 0) return;
    if (std::ranges::count(reader.GetSchemeName(), requiredColumn) == 0) {
        throw TableFormatError("No column " + std::string(requiredColumn), DataStreamReader::FIELDNAME_ROW + 1);
    }
}

FieldHeadIndex TableRow::NumberColumns(const TableColumns& columns) {
    FieldHeadIndex index;
    // The number is the place in the list, so ReadColumns must get the same columns in the same
    // order.
    for (int number = 0; const TableColumn& column : columns) index.emplace(column.name, number++);
    return index;
}

void TableRow::ReadColumns(const TableColumns& columns, DataStreamReader& reader, const std::vector<int>& fieldIndex) {
    m_SourceLine = reader.line();
    for (int column; (column = reader.MoreFieldOnRow()) != -1;) {
        const int field = fieldIndex.at(column);
        // A column that matches no entry is skipped, and the rest of the row is still read.
        if (field < 0 || field >= std::ssize(columns)) {
            reader.SkipField();
        } else {
            columns[field].read(*this, reader);
        }
    }
}

}  // namespace Pellam
