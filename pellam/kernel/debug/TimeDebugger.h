#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Pellam {

// Named stopwatches that nest, and a report of them. Main thread only.
class TimeDebugger {
public:
    struct TimeItem {
        int64_t passTicks() const { return endTime - beginTime; }
        // In whole milliseconds.
        int64_t passTime() const;

        std::string name;
        int64_t beginTime = 0;  // Ticks of the local clock.
        int64_t endTime = 0;
    };

    static inline bool SHOW_LOG = true;

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    // The shared one, named "Total".
    static TimeDebugger* S();

    std::shared_ptr<const TimeItem> Begin(std::string name);
    // Stops the innermost that is running, if any.
    void End();
    void Reset();
    // Logs one warning with those that took more than `min` milliseconds, in the order they were stopped.
    void Dump(int min) const;

private:
    std::string m_Name;
    std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists;
    std::vector<std::shared_ptr<TimeItem>> m_EndTimeLists;
};

}  // namespace Pellam
