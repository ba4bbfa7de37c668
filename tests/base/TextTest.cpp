/*
 * Checks splitting, replacing and percent encoding of text, strict number parsing, and number
 * conversions that have a defined result at the limits.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include <climits>

#include "base/Numeric.h"
#include "base/Parse.h"

namespace Base {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    // Inserted text isn't searched again, or this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, PercentEncodingRoundTrips) {
    EXPECT_EQ(PercentEncode("a/b c&é~"), "a%2Fb%20c%26%C3%A9~");
    EXPECT_EQ(PercentDecode("a%2Fb%20c%26%c3%a9"), "a/b c&é");
    // Broken escapes are kept as they are, and a plus sign doesn't become a space.
    EXPECT_EQ(PercentDecode("%zz+%4"), "%zz+%4");
}

TEST(Parse, TakesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" +42\r\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
    for (const char* bad : {"", " ", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;

    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // 1e39 is well formed but beyond the largest float, about 3.4e38.
    for (const char* bad : {"", "1,5", "1f", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numeric, SaturatesRoundsAndWraps) {
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    // This double is 2^63, one more than INT64_MAX, so it has to saturate.
    EXPECT_EQ(ToInt64(9223372036854775808.0), INT64_MAX);
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(WrapAdd(INT_MAX, 1), INT_MIN);
}

}  // namespace
}  // namespace Base
