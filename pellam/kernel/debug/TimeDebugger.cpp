/*
 * Keeps running timers as a stack: Begin pushes one, and End stamps the newest and moves it to the
 * finished list, which Dump reports.
 */
#include "pellam/kernel/debug/TimeDebugger.h"

#include "engine/app/Time.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

int64_t TimeDebugger::TimeItem::passTime() const { return passTicks() / Base::TimeSpan::kTicksPerMillisecond; }

TimeDebugger* TimeDebugger::S() {
    static TimeDebugger total("Total");
    return &total;
}

std::shared_ptr<const TimeDebugger::TimeItem> TimeDebugger::Begin(std::string name) {
    return m_BeginTimeLists.emplace_back(std::make_shared<TimeItem>(std::move(name), Engine::Time::Now().Ticks()));
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    // Both lists share the item for a moment, and a caller who kept the pointer from Begin sees
    // the end time too.
    m_EndTimeLists.emplace_back(m_BeginTimeLists.back())->endTime = Engine::Time::Now().Ticks();
    m_BeginTimeLists.pop_back();
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int min) const {
    if (!SHOW_LOG) return;
    std::string lines;
    for (const std::shared_ptr<TimeItem>& item : m_EndTimeLists) {
        // passTime drops fractions, so 1.9 ms counts as 1 and a min of 1 leaves it out.
        if (item->passTime() <= min) continue;
        lines += Base::Format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item->passTime(), item->passTicks(),
                              item->name);
    }
    Log::w("Begin Dump Time Debugger :{0}\n\n{1}\nEnd Dump Time Debugger :{0}", m_Name, lines);
}

}  // namespace Pellam
