/*
 * Reads the system's clocks for real time and counts ticks for simulated time. Real seconds are
 * the time since boot less the reading kept at construction, and both calendar times go through
 * one conversion from Unix time.
 */
#include "engine/app/Clock.h"

#include <ctime>

namespace Engine {
namespace {

using Base::TimeSpan;

constexpr int kNanosecondsPerTick = 100;

timespec ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time;
}

double SecondsSinceBoot() {
    const timespec time = ReadClock(CLOCK_BOOTTIME);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

Base::DateTime FromUnixTime(timespec time) {
    return Base::DateTime::UnixEpoch() +
           TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

SystemClock::SystemClock() : m_Start(SecondsSinceBoot()) {}

double SystemClock::GetSeconds() const { return SecondsSinceBoot() - m_Start; }

Base::DateTime SystemClock::GetLocalTime() const {
    timespec time = ReadClock(CLOCK_REALTIME);
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    // The zone's offset is added to the seconds, so the conversion from Unix time yields local
    // time: at UTC+2, 7200 seconds are added.
    time.tv_sec += local.tm_gmtoff;
    return FromUnixTime(time);
}

Base::DateTime SystemClock::GetUtcTime() const { return FromUnixTime(ReadClock(CLOCK_REALTIME)); }

void SimulatedClock::Advance(double seconds) { m_ElapsedTicks += TimeSpan::FromSeconds(seconds).Ticks(); }

double SimulatedClock::GetSeconds() const { return TimeSpan::FromTicks(m_ElapsedTicks).TotalSeconds(); }

}  // namespace Engine
