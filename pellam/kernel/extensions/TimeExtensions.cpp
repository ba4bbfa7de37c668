/*
 * Writes, reads and shifts time stamps, counts the days since a stored date, times a callback and
 * delays calls. Stamps of the present moment all go through Stamp, which rounds, while the other
 * conversions cut to whole units. A delayed call runs as a routine of the component, and the
 * handle returned is what a later call needs to stop it.
 */
#include "pellam/kernel/extensions/TimeExtensions.h"

#include <chrono>

#include "base/Console.h"
#include "base/Numeric.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/time/TimeHelper.h"

namespace Pellam::CustomExtensions {
namespace {

using Base::DateTime;
using Base::TimeSpan;

// Halves go to the even unit.
std::string Stamp(DateTime moment, int64_t ticksPerUnit) {
    const int64_t ticks = (moment - DateTime::UnixEpoch()).Ticks();
    // The remainder is divided on its own because the full tick count may be too large for a
    // double to hold exactly. Once rounded, 2.5 units become 2 and 3.5 become 4.
    const double fraction = static_cast<double>(ticks % ticksPerUnit) / static_cast<double>(ticksPerUnit);
    return std::to_string(Base::RoundToInt64(static_cast<double>(ticks / ticksPerUnit) + fraction));
}

// Takes the callback by value: the coroutine lives on after its caller has returned, when a
// reference would dangle.
Engine::Routine WaitAndCall(Run<> call, float delay) {
    if (delay > 0) {
        co_await Engine::RealSeconds{delay};
    } else {
        co_await Engine::NextFrame{};
    }
    call();
}

}  // namespace

int64_t CurrentTimeMillis() { return CurrentTimeMillis(Engine::Time::UtcNow().Ticks()); }

int64_t CurrentTimeMillis(int64_t ticks) {
    // The division cuts towards zero, so this can be one less than the rounded stamp of the same
    // moment.
    return Base::WrapSub(ticks, DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::string GetTimeStamp() { return Stamp(Engine::Time::Now(), TimeSpan::kTicksPerMillisecond); }

std::string GetTimeStampSec() { return Stamp(Engine::Time::Now(), TimeSpan::kTicksPerSecond); }

std::string GetTimeStampUni() { return Stamp(Engine::Time::UtcNow(), TimeSpan::kTicksPerMillisecond); }

std::string GetTimeStampUniSec() { return Stamp(Engine::Time::UtcNow(), TimeSpan::kTicksPerSecond); }

std::string GetTimeStamp(DateTime dt) { return std::to_string((dt - DateTime::UnixEpoch()).WholeSeconds()); }

DateTime GetTimeFromTimestamp(std::string_view timestamp) {
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(TimeHelper::ParseCount(timestamp)));
}

int64_t GetSecFromTimestamps(std::string_view timestamp) {
    return TimeHelper::GetPastTime(GetTimeFromTimestamp(timestamp)).WholeSeconds();
}

std::string GetTimeStampAfterSec(std::string_view timestamp, int sec) {
    // The seconds are widened before multiplying, since 3,000,000 of them make 3,000,000,000
    // milliseconds, more than a 32-bit int holds. A negative `sec` moves the stamp back.
    return std::to_string(Base::WrapAdd(TimeHelper::ParseCount(timestamp), int64_t{sec} * 1000));
}

int CheckIsNewDay(std::string_view dayKey) {
    // Only dates are compared, so going from 23:59 to 00:01 counts as a whole day.
    const DateTime today = Engine::Time::Now().Date();
    const std::string stored = Engine::Prefs::GetString(dayKey);
    const std::optional<DateTime> last = DateTime::Parse(stored);
    const int days = last ? (today - *last).Days() : stored.empty() ? kFirstDay : kUnreadableDay;
    // A second call on the same day gives 0 and writes nothing. Unreadable text is replaced by
    // today's date, while a stored date that lies ahead of today is left as it is.
    if (!last || days >= 1) Engine::Prefs::SetString(dayKey, today.ToDateString());
    return days;
}

void ProcessFuncRunTime(std::string_view tag, const Run<>& run) {
    // The engine's clock stands still within a simulated frame.
    const auto start = std::chrono::steady_clock::now();
    // If the callback throws, the exception passes through and nothing is logged.
    run();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Base::Console::Info(Format("{0} 运行用时 : {1} ", tag, elapsed.count()));
}

Engine::RoutineHandle CallWithDelay(Handle<Engine::Component> obj, Run<> call, float delay) {
    return obj->StartRoutine(WaitAndCall(std::move(call), delay));
}

Engine::RoutineHandle CallWithDelay(Handle<Engine::Component> obj, const Engine::RoutineHandle& stopRoutine, Run<> call,
                                    float delay) {
    stopRoutine.Stop();
    return CallWithDelay(obj, std::move(call), delay);
}

}  // namespace Pellam::CustomExtensions
