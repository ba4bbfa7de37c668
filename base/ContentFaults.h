#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Node.h"

namespace Base {

// Gathers the mistakes of one reading, so that a document reports all of them at once rather than only its first.
// A reader wraps each independent part in Collect and calls ThrowIfAny when it is done.
class ContentFaults {
public:
    // Runs the step, keeping a ContentError that it throws instead of passing it on. False when it threw.
    template <class Step>
    bool Collect(Step&& step) {
        try {
            step();
            return true;
        } catch (const ContentError& error) {
            Add(error.what());
            return false;
        }
    }

    bool IsEmpty() const { return m_Lines.empty(); }
    // Throws one ContentError that holds every mistake kept, one a line and each once, if there was any.
    void ThrowIfAny() const;

private:
    void Add(std::string_view lines);

    std::vector<std::string> m_Lines;
};

}  // namespace Base
