/*
 * Checks FrameTimes against a plain sorted list of the same values: equal up to kExactCount
 * values, and within a small relative error beyond it.
 */
#include "tools/drive/FrameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Drive {
namespace {

// Takes the nearest rank, without blending neighbours: of 100 values, a share of 0.99 gives index
// 98, and 0.5 gives 49.5, rounded up to 50. Empty values would make size() - 1 wrap around.
double ExactPercentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)))];
}

// A long script plays for hours; the figures of its frames are kept in memory that stops growing.
TEST(FrameTimes, PercentilesAreExactUpToTheBoundAndCloseBeyondIt) {
    EXPECT_EQ(FrameTimes().GetPercentile(0.5), 0);
    std::mt19937 random(7);
    std::lognormal_distribution<double> milliseconds(1.5, 1);
    for (const std::size_t count : {std::size_t{1}, std::size_t{100}, FrameTimes::kExactCount,
                                    FrameTimes::kExactCount + 1, 3 * FrameTimes::kExactCount}) {
        FrameTimes times;
        std::vector<double> all;
        for (std::size_t i = 0; i < count; ++i) {
            // Mixes in zeros, which the distribution doesn't yield; the first value is one, so a
            // count of 1 tests a lone zero.
            all.push_back(i % 1000 == 0 ? 0 : milliseconds(random));
            times.Add(all.back());
        }
        EXPECT_EQ(times.GetCount(), count);
        for (const double share : {0.0, 0.5, 0.99, 1.0}) {
            const double exact = ExactPercentile(all, share);
            if (count <= FrameTimes::kExactCount) {
                EXPECT_EQ(times.GetPercentile(share), exact) << count << " " << share;
            } else {
                // Allows 0.05 percent of the value; the tiny constant keeps the bound above zero
                // where the exact value is 0.
                EXPECT_NEAR(times.GetPercentile(share), exact, exact * 0.0005 + 1e-9) << count << " " << share;
            }
        }
    }
}

}  // namespace
}  // namespace Drive
