/*
 * Turns each constant's text into its two numbers, and indexes the rows by enumeration value.
 */
#include "pellam/tables/TDConst.h"

#include "pellam/kernel/Helper.h"

namespace Pellam {

void TDConst::Reset() {
    m_IntVal = Helper::String2Int(m_Value);
    m_FloatVal = Helper::String2Float(m_Value);
}

void TDConstTable::InitArrays(std::span<const std::string_view> names) {
    s_DataArray.clear();
    // An empty name still takes a slot, so position i keeps matching enumeration value i.
    for (const std::string_view name : names) s_DataArray.push_back(name.empty() ? nullptr : Find(name));
}

TDConstTable::RowPtr TDConstTable::GetData(int index) {
    if (index >= 0 && index < std::ssize(s_DataArray)) return s_DataArray[index];
    TDConst::kTable.LogMiss(index);
    return nullptr;
}

}  // namespace Pellam
