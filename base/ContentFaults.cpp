#include "base/ContentFaults.h"

#include <algorithm>

#include "base/Text.h"

namespace Base {

void ContentFaults::Add(std::string_view lines) {
    // A nested reading has joined its own mistakes already, and two parts may trip over the same one.
    for (std::string& line : Split(lines, '\n')) {
        if (!line.empty() && std::ranges::count(m_Lines, line) == 0) m_Lines.push_back(std::move(line));
    }
}

void ContentFaults::ThrowIfAny() const {
    if (!m_Lines.empty()) throw ContentError(Join(m_Lines, "\n"));
}

}  // namespace Base
