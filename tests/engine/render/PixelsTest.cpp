#include "engine/render/gl/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

namespace Engine {
namespace {

uint8_t Weighed(int colour, int alpha) { return static_cast<uint8_t>((colour * alpha + 127) / 255); }

// Every colour against every alpha, in each component and in either place of a pair of pixels, beside pixels that
// take each of the other paths.
TEST(PixelsTest, PremultiplyRoundsEveryColourAndAlphaToTheNearest) {
    for (int alpha = 0; alpha < 256; ++alpha) {
        std::vector<uint8_t> pixels, expected;
        for (int colour = 0; colour < 256; ++colour) {
            const auto other = static_cast<uint8_t>(255 - colour), third = static_cast<uint8_t>(colour * 7);
            pixels.insert(pixels.end(), {static_cast<uint8_t>(colour), other, third, static_cast<uint8_t>(alpha)});
            expected.insert(expected.end(), {Weighed(colour, alpha), Weighed(other, alpha), Weighed(third, alpha),
                                             static_cast<uint8_t>(alpha)});
        }
        // Beside an opaque pixel and a transparent one, so that no pair is passed over whole.
        for (const uint8_t neighbour : {uint8_t{0}, uint8_t{255}}) {
            std::vector<uint8_t> mixed, mixedExpected;
            for (size_t at = 0; at < pixels.size(); at += 4) {
                mixed.insert(mixed.end(), {9, 99, 199, neighbour});
                mixed.insert(mixed.end(), pixels.begin() + at, pixels.begin() + at + 4);
                mixedExpected.insert(mixedExpected.end(), {Weighed(9, neighbour), Weighed(99, neighbour),
                                                           Weighed(199, neighbour), neighbour});
                mixedExpected.insert(mixedExpected.end(), expected.begin() + at, expected.begin() + at + 4);
            }
            Pixels::Premultiply(mixed);
            ASSERT_EQ(mixed, mixedExpected) << "alpha " << alpha << " after a neighbour of alpha " << int{neighbour};
        }
        // Whole, and from the second pixel on, which shifts every pixel to the other place in its pair.
        std::vector<uint8_t> shifted = pixels;
        Pixels::Premultiply(std::span(shifted).subspan(4));
        ASSERT_TRUE(std::equal(shifted.begin() + 4, shifted.end(), expected.begin() + 4)) << "alpha " << alpha;
        Pixels::Premultiply(pixels);
        ASSERT_EQ(pixels, expected) << "alpha " << alpha;
    }
}

TEST(PixelsTest, PremultiplyTakesAnOddLastPixel) {
    std::vector<uint8_t> pixels = {10, 20, 30, 255, 0, 0, 0, 0, 200, 100, 50, 128};
    Pixels::Premultiply(pixels);
    EXPECT_EQ(pixels, (std::vector<uint8_t>{10, 20, 30, 255, 0, 0, 0, 0, Weighed(200, 128), Weighed(100, 128),
                                            Weighed(50, 128), 128}));
}

// Random rows of several widths, odd and even, against the mean of each 2 x 2 written out.
TEST(PixelsTest, HalveRowGivesTheRoundedMeanOfEachSquare) {
    std::mt19937 random(7);
    for (const int width : {1, 2, 3, 4, 5, 8, 31, 1072}) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<uint8_t> upper(static_cast<size_t>(width) * 4), lower(upper.size());
            for (uint8_t& byte : upper) byte = static_cast<uint8_t>(trial == 0 ? 255 : random());
            for (uint8_t& byte : lower) byte = static_cast<uint8_t>(trial == 0 ? 255 : random());
            const int half = std::max(width / 2, 1);
            std::vector<uint8_t> expected;
            for (int x = 0; x < half; ++x) {
                const size_t left = static_cast<size_t>(2 * x) * 4;
                const size_t right = static_cast<size_t>(std::min(2 * x + 1, width - 1)) * 4;
                for (size_t c = 0; c < 4; ++c) {
                    const int sum = upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c];
                    expected.push_back(static_cast<uint8_t>((sum + 2) / 4));
                }
            }
            std::vector<uint8_t> out(expected.size());
            Pixels::HalveRow(upper.data(), lower.data(), width, out.data());
            ASSERT_EQ(out, expected) << "width " << width << ", trial " << trial;
        }
    }
}

}  // namespace
}  // namespace Engine
