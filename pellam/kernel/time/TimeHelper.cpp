/*
 * Measures moments against the engine's current time, as spans, whole seconds or calendar days.
 * Stored counts arrive as text and go through ParseCount; the callers that accept an empty text
 * deal with it first.
 */
#include "pellam/kernel/time/TimeHelper.h"

#include <limits>
#include <stdexcept>

#include "base/Numeric.h"
#include "base/Parse.h"
#include "engine/app/Time.h"

namespace Pellam::TimeHelper {
namespace {

// Subtracts dates, not moments: at 00:01, 23:59 of the night before is 1 day ago, though two
// minutes have passed. A moment tomorrow gives -1.
int DaysSince(Base::DateTime moment) { return (Engine::Time::Now().Date() - moment.Date()).Days(); }

}  // namespace

int64_t ParseCount(std::string_view text) {
    const std::optional<int64_t> count = Base::ParseInt64(text);
    if (!count) throw std::invalid_argument("Not a count of time: " + std::string(text));
    return *count;
}

Base::DateTime TicksToDateTime(std::string_view target) {
    return Base::DateTime::FromTicks(target.empty() ? 0 : ParseCount(target));
}

int64_t PassSecond(std::string_view target) {
    if (target.empty()) return std::numeric_limits<int>::max();
    // The division truncates toward zero, so a target less than a second ahead gives 0.
    return Base::WrapSub(Engine::Time::Now().Ticks(), ParseCount(target)) / Base::TimeSpan::kTicksPerSecond;
}

Base::TimeSpan GetSurplusTime(Base::DateTime targetTime) { return targetTime - Engine::Time::Now(); }

Base::TimeSpan GetPastTime(Base::DateTime targetTime) { return Engine::Time::Now() - targetTime; }

bool IsToday(Base::DateTime targetTime) { return DaysSince(targetTime) == 0; }

bool IsYesterday(Base::DateTime targetTime) { return DaysSince(targetTime) == 1; }

}  // namespace Pellam::TimeHelper
