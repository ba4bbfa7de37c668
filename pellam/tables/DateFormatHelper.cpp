#include "pellam/tables/DateFormatHelper.h"

#include <array>

#include "base/Format.h"
#include "pellam/tables/TDLanguage.h"

namespace Pellam::DateFormatHelper {
namespace {

using Base::Format;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr std::string_view kHoursKey = "Hours";
constexpr std::string_view kOtherHoursKey = "HoursEx";

// A duration in days, hours, minutes and seconds.
struct Units {
    enum { kDays, kHours, kMinutes, kSeconds };

    Units(int64_t seconds, std::string_view hoursKey)
        : counts{seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute},
          keys{"Day", hoursKey, "Minute", "Second"} {}

    // The largest unit with a positive count, but none smaller than `least`.
    int Largest(int least) const {
        int unit = kDays;
        while (unit < least && counts[unit] <= 0) ++unit;
        return unit;
    }
    std::string Word(int unit) const { return TDLanguageTable::Get(keys[unit]); }
    std::string Text(int unit) const { return std::to_string(counts[unit]) + Word(unit); }

    std::array<int64_t, 4> counts;
    std::array<std::string_view, 4> keys;
};

std::string FormatTwoUnits(std::string_view layout, const Units& units) {
    const int first = units.Largest(Units::kMinutes);
    return Format(layout, units.counts[first], units.Word(first), units.counts[first + 1], units.Word(first + 1));
}

std::string FormatCaseOneToTen(int dayNum) {
    constexpr std::string_view kKeys[] = {"One", "Two",   "Three", "Four", "Five",
                                          "Six", "Seven", "Eight", "Nine", "Ten"};
    return dayNum >= 1 && dayNum <= 10 ? TDLanguageTable::Get(kKeys[dayNum - 1]) : "";
}

}  // namespace

std::string FormatMaxUnitDayOutOne(int64_t timestamp) {
    const Units units(timestamp, kHoursKey);
    return units.Text(units.Largest(Units::kSeconds));
}

std::string FormatMaxUnitDayOutTwo(int64_t timestamp) { return FormatTwoUnits("{0}{1}{2}{3}", {timestamp, kHoursKey}); }

std::string FormatColorMaxUnitDayOutTwo(int64_t timestamp) {
    return FormatTwoUnits("[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", {timestamp, kHoursKey});
}

std::string FormatColorMaxUnitDayOutTwoEx(int64_t timestamp) {
    return FormatTwoUnits("[a1ee3e]{0}{1}{2}{3}[-]", {timestamp, kOtherHoursKey});
}

std::string FormatMaxUnitTimeOutTwo(int64_t timestamp) {
    const Units units(timestamp, kHoursKey);
    const int first = units.Largest(Units::kMinutes);
    return Format(first == Units::kDays ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", units.counts[first], units.counts[first + 1]);
}

std::string FormatRemainTime(int64_t timestamp) {
    const Units units(timestamp, kOtherHoursKey);
    std::string text;
    for (int unit = units.Largest(Units::kSeconds); unit <= Units::kSeconds; ++unit) text += units.Text(unit);
    return text;
}

std::string FormatTime(int seconds, bool showHour) {
    const int hours = seconds / kHour;
    return Format(showHour || hours != 0 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", hours, seconds % kHour / kMinute,
                  seconds % kMinute);
}

std::string FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return TDLanguageTable::Get("UI_Summon_Today");
    if (dayNum == 2) return TDLanguageTable::Get("UI_Summon_Tomorrow");
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(dayNum - 1));
}

std::string FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) return FormatCaseOneToTen(dayNum);
    const int ones = dayNum % 10;
    return FormatCaseOneToTen(dayNum < 20 ? 10 : dayNum / 10) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

}  // namespace Pellam::DateFormatHelper
