#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace Torvane::Game {

// Something wrong with a table.
struct TableFault {
    // "config/Level.txt:12: reason"
    std::string ToString() const;

    std::string_view table;
    int line = 1;
    std::string reason;
};

// Gathers the rules that the tables break. A reason is a format, which the values complete.
class TableFaults {
public:
    // Both answer whether the rule holds.
    template <class Row, class... Values>
    bool Require(bool holds, const Row& row, std::string_view reason, const Values&... values) {
        if (!holds) m_List.push_back({Row::kTable.fileName, row.sourceLine(), Base::Format(reason, values...)});
        return holds;
    }
    // For a rule about the table of Row as a whole.
    template <class Row, class... Values>
    bool RequireOf(bool holds, std::string_view reason, const Values&... values) {
        if (!holds) m_List.push_back({Row::kTable.fileName, 1, Base::Format(reason, values...)});
        return holds;
    }
    // The rows' ids count up from `firstId`.
    template <class Rows>
    void RequireDense(const Rows& rows, int firstId) {
        for (int id = firstId; const auto& row : rows) {
            if (!Require(row->iD() == id, *row, "ids must run from {0} without a gap, so this one must be {1}", firstId,
                         id))
                return;
            ++id;
        }
    }

    const std::vector<TableFault>& list() const { return m_List; }

private:
    std::vector<TableFault> m_List;
};

// What in the loaded tables would crash or stall a game, a template that the package lacks included. The start-up asks,
// since a downloaded table may have replaced a packed one. The packer asks too, and adds the rules of good design.
std::vector<TableFault> FindFatalTableFaults();

}  // namespace Torvane::Game
