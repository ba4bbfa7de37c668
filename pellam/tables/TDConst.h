#pragma once

#include <span>

#include "pellam/tables/Table.h"

namespace Pellam {

#define PELLAM_CONST_COLUMNS(COLUMN) \
    COLUMN(int, id, Id)              \
    COLUMN(std::string, key, Key)    \
    COLUMN(std::string, value, Value)

// A named constant, readable as text, as an integer and as a float.
class TDConst : public TTableRow<TDConst> {
public:
    static constexpr TableSpec kTable{.rowName = "TDConst", .fileName = "const", .miss = MissedLookup::Error};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_CONST_COLUMNS)}; }

    PELLAM_COLUMN_ACCESSORS(PELLAM_CONST_COLUMNS)
    int IntVal() const { return m_IntVal; }
    float FloatVal() const { return m_FloatVal; }
    const std::string& StringVal() const { return m_Value; }

    void Reset();
    static DataStreamReader::FieldType GetFieldTypeInNew(std::string_view /*fieldName*/) {
        return DataStreamReader::FieldType::Unkown;
    }

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_CONST_COLUMNS)
    int m_IntVal = 0;
    float m_FloatVal = 0;
};

// The constants, looked up by the members of an enumeration that the application supplies.
class TDConstTable : public TTable<TDConst> {
public:
    static int Count() { return count(); }

    // Builds the index. `names[i]` is the name of the enumeration's member of value i, or empty when there is none.
    // Call it after every parse: until then look-ups miss, or give the old rows.
    static void InitArrays(std::span<const std::string_view> names);
    // An index outside the enumeration is logged; a member without a row is not.
    static RowPtr GetData(int index);

    template <class Enum>
    static int QueryInt(Enum type, int defaultValue = 0) {
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->IntVal() : defaultValue;
    }
    template <class Enum>
    static float QueryFloat(Enum type, float defaultValue = 0) {
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->FloatVal() : defaultValue;
    }
    template <class Enum>
    static std::string QueryString(Enum type, std::string defaultValue = {}) {
        const RowPtr row = GetData(static_cast<int>(type));
        return row ? row->value() : defaultValue;
    }

private:
    static inline std::vector<RowPtr> s_DataArray;
};

}  // namespace Pellam
