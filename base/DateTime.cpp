/*
 * Converts between tick counts and calendar fields, and reads and writes dates as text. The
 * constructor and Parse both go through TicksOf, which checks the fields, while FromTicks guards
 * the range of computed moments. The calendar rules come from std::chrono, whose days count from
 * 1970, so kUnixEpochDays is added or taken off at each crossing.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "base/Numeric.h"
#include "base/Text.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

chrono::sys_days DayOf(int64_t ticks) {
    // The division drops the time of day. A moment's ticks are never negative, so this rounds down
    // to its midnight.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

chrono::year_month_day CalendarOf(int64_t ticks) { return DayOf(ticks); }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
        !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The range check lets day 31 through for every month; this refuses dates such as 2023-02-29
    // or 2023-04-31.
    if (!date.ok()) return std::nullopt;
    return (chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays) * TimeSpan::kTicksPerDay +
           hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // Scaling the whole units as integers keeps a count such as milliseconds since 1970 exact.
    const int64_t whole = ToInt64(count);
    // Only the fraction is scaled in floating point: 1.5 seconds give 1 whole second and a rest of
    // 5,000,000 ticks.
    const int64_t rest = ToInt64(std::round((count - std::trunc(count)) * static_cast<double>(ticksPerUnit)));
    int64_t ticks = 0;
    if (__builtin_mul_overflow(whole, ticksPerUnit, &ticks) || __builtin_add_overflow(ticks, rest, &ticks)) {
        // The lower limit is -INT64_MAX rather than INT64_MIN, so that a saturated span can still
        // be negated without overflow.
        return TimeSpan(count < 0 ? -INT64_MAX : INT64_MAX);
    }
    return TimeSpan(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw std::out_of_range("No such date or time");
    m_Ticks = *ticks;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The moment lies outside the years 1 to 9999");
    DateTime moment;
    moment.m_Ticks = ticks;
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kLayout = "0000-00-00 00:00:00";
    constexpr size_t kDateLength = 10;
    text = TrimView(text);
    if (text.size() != kDateLength && text.size() != kLayout.size()) return std::nullopt;

    // The zeros stand for midnight when the text holds only a date.
    int fields[6] = {};
    int* field = fields;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '0' in the layout stands for any digit and other characters for themselves; each
        // separator moves on to the next field.
        if (kLayout[i] == '0') {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            *field = *field * 10 + (text[i] - '0');
        } else if (text[i] == kLayout[i] || (i == kDateLength && text[i] == 'T')) {
            ++field;
        } else {
            return std::nullopt;
        }
    }
    const std::optional<int64_t> ticks = TicksOf(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    // TicksOf has already kept the year within 1 to 9999, so FromTicks doesn't throw here and bad
    // text gives nothing.
    return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(m_Ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(m_Ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(m_Ticks).day())); }

// 1 January lies 0 days after itself, hence the 1 added.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(m_Ticks)).c_encoding()); }

std::string DateTime::ToString() const {
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

// A sum that wraps comes out negative, which FromTicks refuses.
DateTime DateTime::operator+(TimeSpan span) const { return FromTicks(WrapAdd(m_Ticks, span.Ticks())); }

// Taking away a hugely negative span wraps below zero too, and is refused the same way.
DateTime DateTime::operator-(TimeSpan span) const { return FromTicks(WrapSub(m_Ticks, span.Ticks())); }

}  // namespace Base
