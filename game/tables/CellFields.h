#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

// The comma-separated numbers of a table cell, or of one entry of a list cell. Reading a field that is missing or
// isn't a number throws a TableFormatError for the row's line.
class CellFields {
public:
    CellFields(std::string_view text, int line);

    // The entries of a cell that holds a ';'-separated list. An empty cell has none.
    static std::vector<CellFields> SplitList(std::string_view cell, int line);

    int Int(size_t index) const;
    Pellam::BigInteger Big(size_t index) const;
    std::vector<int> Ints() const;

private:
    const std::string& Field(size_t index) const;
    [[noreturn]] void Refuse(std::string_view fault) const;

    std::vector<std::string> m_Fields;
    int m_Line;
};

}  // namespace Torvane::Game
