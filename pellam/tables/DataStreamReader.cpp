#include "pellam/tables/DataStreamReader.h"

#include <algorithm>

#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Log.h"

namespace Pellam {
namespace {

DataStreamReader::FieldType ToFieldType(std::string_view word) {
    using enum DataStreamReader::FieldType;
    if (word == "int") return Int;
    if (word == "float") return Float;
    if (word == "string") return String;
    if (word == "bool") return Bool;
    return Unkown;
}

}  // namespace

DataStreamReader::DataStreamReader(TableText data) {
    m_HasData = m_TxtReader.ParseData(data, 0, FIELDNAME_ROW);
    m_Col = m_TxtReader.GetCols();
    if (std::ssize(GetSchemeName()) < m_Col) throw TableFormatError("Column names are missing", FIELDNAME_ROW + 1);
    for (int column = 0; column < m_Col; ++column) {
        m_FieldTypes.push_back(ToFieldType(m_TxtReader.ReadString(FILETYPE_ROW, GetSchemeName()[column])));
    }
}

int DataStreamReader::GetRowCount() const {
    if (!m_HasData) throw TableFormatError("No table data", 1);
    return std::max(0, m_TxtReader.GetRows() - SCHEME_ROW_LEN);
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const {
    std::vector<int> fieldIndex;
    for (int column = 0; column < m_Col; ++column) {
        const auto found = fieldSourceMap.find(GetSchemeName()[column]);
        fieldIndex.push_back(found == fieldSourceMap.end() ? -1 : found->second);
    }
    return fieldIndex;
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    const std::span<const std::string> columns(GetSchemeName().data(), m_Col);
    for (const std::string& column : columns) {
        if (!fieldSourceMap.contains(column)) Log::w("Found a new Field :{0} In {1}", column, tableName);
    }
    for (const auto& [field, number] : fieldSourceMap) {
        if (std::ranges::find(columns, field) == columns.end()) Log::e("Field :{0}  removed In {1}", field, tableName);
    }
}

int DataStreamReader::MoreFieldOnRow() {
    if (m_CurCol < m_Col) return m_CurCol;
    ++m_CurRow;
    m_CurCol = 0;
    return -1;
}

Engine::Vector2 DataStreamReader::ReadVector2() { return Helper::String2Vector2(ReadString()); }

Engine::Vector3 DataStreamReader::ReadVector3() { return Helper::String2Vector3(ReadString()); }

int TDUniversallySchemeHeader::GetFieldTypeIndex(std::string_view fieldName) const {
    const auto found = fieldTypeIndex.find(fieldName);
    return found == fieldTypeIndex.end() ? 0 : found->second;
}

}  // namespace Pellam
