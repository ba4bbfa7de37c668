/*
 * Splits a cell's text at commas once, on construction, and converts a field only when it is asked
 * for, so a bad field goes unnoticed until it is read. Int and Big fetch their text through Field,
 * which checks the index first. A missing or non-integer field ends in Refuse, which throws with
 * the row's line.
 */
#include "game/tables/CellFields.h"

#include <stdexcept>

#include "base/Parse.h"
#include "base/Text.h"
#include "pellam/tables/TxtReader.h"

namespace Torvane::Game {

CellFields::CellFields(std::string_view text, int line) : m_Fields(Base::Split(text, ',')), m_Line(line) {}

std::vector<CellFields> CellFields::SplitList(std::string_view cell, int line) {
    std::vector<CellFields> entries;
    if (cell.empty()) return entries;
    // "1,5;2,3" gives two objects, with fields 1 and 5, then 2 and 3.
    for (const std::string& entry : Base::Split(cell, ';')) entries.emplace_back(entry, line);
    return entries;
}

int CellFields::Int(size_t index) const {
    if (const std::optional<int> value = Base::ParseInt(Field(index))) return *value;
    Refuse("has a field that isn't an integer");
}

Pellam::BigInteger CellFields::Big(size_t index) const {
    try {
        // The constructor's std::logic_error is turned into the table error that callers expect.
        return Pellam::BigInteger(Field(index));
    } catch (const std::logic_error&) {
        Refuse("has a field that isn't an integer");
    }
}

std::vector<int> CellFields::Ints() const {
    std::vector<int> values;
    for (size_t i = 0; i < m_Fields.size(); ++i) values.push_back(Int(i));
    return values;
}

const std::string& CellFields::Field(size_t index) const {
    if (index >= m_Fields.size()) Refuse("has too few fields");
    return m_Fields[index];
}

void CellFields::Refuse(std::string_view fault) const {
    // The fields are joined again so that the message quotes the whole entry.
    throw Pellam::TableFormatError("'" + Base::Join(m_Fields, ",") + "' " + std::string(fault), m_Line);
}

}  // namespace Torvane::Game
