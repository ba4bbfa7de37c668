#pragma once

#include <span>

#include "pellam/tables/Table.h"

namespace Pellam {

// A named constant, readable as text, as an integer and as a float.
class TDConst : public TTableRow<TDConst> {
public:
    static constexpr TableSpec kTable{.rowName = "TDConst", .fileName = "const", .miss = MissedLookup::Error};
    static TableColumns Columns() {
        return {{"Id", &TDConst::m_Id}, {"Key", &TDConst::m_Key}, {"Value", &TDConst::m_Value}};
    }

    int id() const { return m_Id; }
    const std::string& key() const { return m_Key; }
    const std::string& value() const { return m_Value; }
    int IntVal() const { return m_IntVal; }
    float FloatVal() const { return m_FloatVal; }
    const std::string& StringVal() const { return m_Value; }

    void Reset();
    static DataStreamReader::FieldType GetFieldTypeInNew(std::string_view /*fieldName*/) {
        return DataStreamReader::FieldType::Unkown;
    }

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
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
