/*
 * Splits tab-separated text into lines of cells and reads them by row number and column name.
 * ParseData fills m_Lines and takes the column names from one of the lines; the typed readers look
 * the column up by name and convert the cell's text. Until it has run, no column is found.
 */
#include "pellam/tables/TxtReader.h"

#include <algorithm>

#include "base/Text.h"
#include "pellam/kernel/ConvertAll.h"
#include "pellam/kernel/Helper.h"

namespace Pellam {

TableFormatError::TableFormatError(const std::string& reason, int line)
    : std::runtime_error(reason + " at line " + std::to_string(line)), m_Line(line) {}

bool TxtReader::ParseData(TableText fileData, int startLine, int colNameLine) {
    // Only missing data gives false; an empty text succeeds with no lines.
    if (!fileData) return false;
    std::string_view rest = *fileData;
    int lineNumber = 0;
    for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1), ++lineNumber) {
        // startLine counts from 1, colNameLine from 0. With startLine 2 and colNameLine 1, the
        // first line is skipped and the second is both the first one kept and the source of the
        // names.
        if (lineNumber + 1 < startLine) continue;
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_Lines.push_back(Base::Split(line, '\t'));
        if (lineNumber == colNameLine) m_ColName = m_Lines.back();
    }
    return true;
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
    const int column = GetColIndex(colName);
    // An unknown row or column gives nullopt, but a known column that this row is too short for
    // throws in GetField.
    if (row < 0 || row >= GetRows() || column < 0) return std::nullopt;
    return GetField(row, column);
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    return std::string(CellOrEmpty(row, colName));
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    return Helper::String2Int(CellOrEmpty(row, colName));
}

int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    return Helper::String2Int64(CellOrEmpty(row, colName));
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(CellOrEmpty(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    return Helper::String2Bool(CellOrEmpty(row, colName));
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    return ConvertAll(ReadStringArray(row, colName, split), &Helper::String2Int);
}

std::vector<int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    return ConvertAll(ReadStringArray(row, colName, split), &Helper::String2Int64);
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    const std::string_view cell = CellOrEmpty(row, colName);
    // A cell that counts as having no value gives an empty list, not a list of one empty string.
    // The number arrays rely on this too.
    if (!Helper::IsConfigStringValid(cell)) return {};
    return Base::Split(cell, split);
}

int TxtReader::GetColIndex(std::string_view colName) const {
    // Of two columns with the same name, the left one is read.
    const auto found = std::ranges::find(m_ColName, colName);
    return found == m_ColName.end() ? -1 : static_cast<int>(found - m_ColName.begin());
}

const std::string& TxtReader::GetField(int row, int column) const {
    const Row& cells = GetARow(row);
    if (column < 0 || column >= std::ssize(cells)) {
        throw TableFormatError("No cell in column " + std::to_string(column + 1), row + 1);
    }
    return cells[column];
}

}  // namespace Pellam
