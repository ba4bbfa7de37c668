#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "pellam/tables/TxtReader.h"

namespace Pellam {

// Column name to the number of the row class's field that takes it.
using FieldHeadIndex = std::map<std::string, int, std::less<>>;

// A cursor over one table file, through which a row class reads one data row after the other.
//
// Row 0 of the file only sets the number of columns, row 1 holds the column types and row 2 the column names; data
// follows. The reader needs nothing but the text, so it serves the table worker and the packer alike.
class DataStreamReader {
public:
    enum class FieldType { Unkown, Int, Float, String, Vector2, Vector3, Bool };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    // Throws TableFormatError when the type row or the name row is missing or short.
    explicit DataStreamReader(TableText data);

    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    const std::vector<std::string>& GetSchemeName() const { return m_TxtReader.GetColName(); }
    // The number of data rows. Throws TableFormatError when the reader was made without text.
    int GetRowCount() const;
    // The line of the file that the cursor is on, counted from 1.
    int line() const { return m_CurRow + 1; }

    // For each column of the file its field number, or -1.
    std::vector<int> GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const;
    // Logs the columns that the row class lacks, then the fields that the file lacks.
    void CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const;

    // The cursor's column; or -1 at the end of the row, whereupon the cursor moves to the next row.
    int MoreFieldOnRow();
    FieldType NextFiledType() const { return m_FieldTypes.at(m_CurCol); }
    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }
    void SkipField() { ++m_CurCol; }

    // Each reads the cursor's cell and moves one column on.
    std::string ReadString() { return m_TxtReader.ReadString(m_CurRow, NextColumnName()); }
    int ReadInt() { return m_TxtReader.ReadInt(m_CurRow, NextColumnName()); }
    float ReadFloat() { return m_TxtReader.ReadFloat(m_CurRow, NextColumnName()); }
    bool ReadBool() { return m_TxtReader.ReadBool(m_CurRow, NextColumnName()); }
    Engine::Vector2 ReadVector2();
    Engine::Vector3 ReadVector3();

private:
    const std::string& NextColumnName() { return GetSchemeName().at(m_CurCol++); }

    TxtReader m_TxtReader;
    bool m_HasData = false;
    int m_Col = 0;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
    std::vector<FieldType> m_FieldTypes;
};

// The column types of a table whose layout is only known at run time.
struct TDUniversallySchemeHeader {
    // 0 for an unknown name.
    int GetFieldTypeIndex(std::string_view fieldName) const;

    FieldHeadIndex fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;
};

}  // namespace Pellam
