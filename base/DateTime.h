#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to the nearest tick, and saturate.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_Ticks; }

    // The span split into units, each with the sign of the whole: 90 s is 1 minute and 30 seconds.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

    // The whole span in one unit: 90 s is 1.5 minutes.
    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
    // Truncated toward zero.
    constexpr int64_t WholeSeconds() const { return m_Ticks / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
    constexpr double In(int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

    int64_t m_Ticks = 0;
};

// A reading of a calendar and a wall clock, counted in ticks from the start of year 1 and ending with year 9999.
// It knows no time zone and no present moment: both belong to the engine's clock. Whatever would give a moment
// outside that range, or a date that doesn't exist, throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    // The earliest moment.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks); }

    // Reads what ToString or ToDateString wrote. A 'T' may stand for the blank, and white space around is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;      // 1 to 12
    int Day() const;        // 1 to 31
    int DayOfYear() const;  // 1 to 366
    int DayOfWeek() const;  // 0 for Sunday
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    // The midnight that began this day, and the time since.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    std::string ToString() const;      // YYYY-MM-DD HH:MM:SS
    std::string ToDateString() const;  // YYYY-MM-DD

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

}  // namespace Base
