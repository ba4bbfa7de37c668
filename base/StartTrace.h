#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"

// Where the time of the start goes. With the environment's TORVANE_START_TRACE naming a file, each step of the start
// that is marked in the code is written there as one line when it ends, by any thread:
//   <ms from the launch to its beginning> TAB <ms that it took> TAB <thread: main or worker> TAB <what it was>
// The first line is the program's own loading, up to the first code of ours. The trace ends with Finish, or when the
// process does. Without the setting every call costs the test of a flag, so the marks stay in the code.
namespace Base::StartTrace {

bool IsOn();
// In milliseconds since the launch.
double Now();
// A step that has ended: from `began`, a figure of Now, until now.
void Write(std::string_view step, double began);
// A moment, as a step that took no time.
inline void Mark(std::string_view moment) {
    if (IsOn()) Write(moment, Now());
}
// Nothing is written after it.
void Finish();

// A step from its making to its end. Its name is a format (see Base::Format), which is filled in only while the trace
// is on.
class Step {
public:
    template <class... Parts>
    explicit Step(std::string_view name, const Parts&... parts) : m_Began(IsOn() ? Now() : -1) {
        if (m_Began >= 0) m_Name = Format(name, parts...);
    }
    Step(const Step&) = delete;
    ~Step() {
        if (m_Began >= 0) Write(m_Name, m_Began);
    }

private:
    double m_Began;
    std::string m_Name;
};

}  // namespace Base::StartTrace
