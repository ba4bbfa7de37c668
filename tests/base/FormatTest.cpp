/*
 * Checks number patterns, placeholders and braces in Format() against the exact text expected.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Format, Numbers) {
    // 2.675f is slightly below 2.675 in binary yet gives 2.68: rounding goes by the decimal
    // digits, with halves away from zero. A negative number that rounds to zero loses its sign.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:D2}:{1:D2}", 5, 123), "05:123"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:F2} {1:F0} {2:F1}", 2.675f, 0.5, 9.96f), "2.68 1 10.0"},
        {Format("{0:F2} {1:F3}", -0.001f, 0.0125), "0.00 0.013"},
        {Format("{0:N0} {1:N}", -1234567, 999.999), "-1,234,567 1,000.00"},
        {Format("{0:P} {1:P0}", 0.75f, 0), "75.00% 0%"},
        {Format("{0:00} {1:0.##} {2:0.0#}", 7, 3.10f, 2), "07 3.1 2.0"},
        {Format("{0:X4} {1:x}", 255, 171u), "00FF ab"},
        {Format("{0} {1} {2} {3}", 0.1f, 1234567.f, 1e7f, 1.0 / 3), "0.1 1234567 1E+07 0.333333333333333"},
        {Format("{0} {1}", true, INT64_MIN), "True -9223372036854775808"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, PlacesAndBraces) {
    EXPECT_EQ(Format("{1}{0}{1}", "a", 'b'), "bab");
    EXPECT_EQ(Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // A place without an argument, or one that isn't well formed, stays in the text as written.
    EXPECT_EQ(Format("{1} {x} {} {0", 1), "{1} {x} {} {0");
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

}  // namespace
}  // namespace Base
