/*
 * Checks the date and time span types against fixed values: both ends of the range, calendar
 * fields, refusal of impossible moments, the accepted text layouts and the splitting of spans.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).ToString(), "9999-12-31 23:59:59");

    const DateTime lastOfLeapYear(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(lastOfLeapYear.DayOfYear(), 366);
    // 31 December 2024 is a Tuesday, so Tuesday counts as 2.
    EXPECT_EQ(lastOfLeapYear.DayOfWeek(), 2);
    EXPECT_EQ(lastOfLeapYear.Date(), DateTime(2024, 12, 31));
    EXPECT_EQ(lastOfLeapYear.AddSeconds(2), DateTime(2025, 1, 1));
}

TEST(DateTime, RefusesMomentsThatDoNotExist) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    // Converting so large a double to an integer unchecked would be undefined, so it has to be
    // refused as a double.
    EXPECT_THROW(DateTime(2000, 1, 1).AddDays(1e30), std::out_of_range);
}

TEST(DateTime, ParsesOnlyItsOwnLayouts) {
    EXPECT_EQ(DateTime::Parse(" 2024-02-29 07:08:09\n"), DateTime(2024, 2, 29, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("2024-02-29T07:08:09"), DateTime(2024, 2, 29, 7, 8, 9));
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    for (const char* bad : {"", "2023-02-29", "0000-01-01", "2024-01-01 24:00:00", "2024/01/01", "2024-01-0x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(TimeSpan, SplitsTowardZeroAndKeepsLargeCountsExact) {
    const TimeSpan span = TimeSpan::FromSeconds(-90061.5);
    // 90061.5 seconds are 86400 + 3600 + 60 + 1.5, so each part is 1 and carries the sign; the
    // half second is cut off.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -1, -1, -1));
    EXPECT_EQ(span.WholeSeconds(), -90061);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1700000000001).Ticks(), 17000000000010000);
}

}  // namespace
}  // namespace Base
