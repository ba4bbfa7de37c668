#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

// The text of one table file, or nothing when the file is missing.
using TableText = std::optional<std::string_view>;

// A table file lacks a row or a cell that its reader needs.
class TableFormatError : public std::runtime_error {
public:
    TableFormatError(const std::string& reason, int line);

    // The line of the file, counted from 1.
    int line() const { return m_Line; }

private:
    int m_Line;
};

// Splits tab-separated text into rows and cells, and fetches a cell by row number and column name.
//
// A row ends at a line feed (a carriage return just before it is dropped), so a last line without one is not a row.
// There is no quoting. A cell that doesn't convert reads as 0 or false; a row too short to have the cell at all
// throws TableFormatError.
class TxtReader {
public:
    using Row = std::vector<std::string>;

    // Keeps the lines from number `startLine` on (counted from 1). Line `colNameLine` (counted from 0) names the
    // columns. False when there is no text.
    bool ParseData(TableText fileData, int startLine, int colNameLine);

    // Nothing when there is no such row or column.
    std::optional<std::string_view> GetData(int row, std::string_view colName) const;

    std::string ReadString(int row, std::string_view colName) const;
    int ReadInt(int row, std::string_view colName) const;
    int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;

    // A cell that is empty, "-1" or a null word is an empty list.
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

    // The leftmost column of that name, or -1.
    int GetColIndex(std::string_view colName) const;
    const std::string& GetField(int row, int column) const;
    const Row& GetARow(int row) const { return m_Lines.at(row); }

    // The number of cells in the first row.
    int GetCols() const { return m_Lines.empty() ? 0 : static_cast<int>(m_Lines.front().size()); }
    int GetRows() const { return static_cast<int>(m_Lines.size()); }
    const Row& GetColName() const { return m_ColName; }

private:
    std::string_view CellOrEmpty(int row, std::string_view colName) const { return GetData(row, colName).value_or(""); }

    Row m_ColName;
    std::vector<Row> m_Lines;
};

}  // namespace Pellam
