#include <gtest/gtest.h>

#include "tools/pack/sprites/OpaqueArea.h"

namespace Pack {
namespace {

using Engine::Bitmap;
using Engine::Rect;
using Engine::Vector2;

// A page of 32 x 32 with one opaque sprite of 12 x 8 whose bottom left is at (9, 9), its edges repeated four pixels
// outward as the atlases repeat them.
Bitmap PageWithSprite() {
    Bitmap page = Bitmap::Blank(32, 32);
    for (int y = 5; y < 21; ++y) {
        for (int x = 5; x < 25; ++x) page.SetPixel(x, y, Engine::Color::White);
    }
    return page;
}

constexpr Rect kPlace{9, 9, 12, 8};

TEST(OpaqueAreaTest, TheFilterReachMayTakeThePartsNearTheEdges) {
    // Each pixel of level 2 is the mean of 4 x 4 aligned ones, which at the sprite's left and bottom take in pixels
    // beyond the repeated edge; a sample blends the two nearest such pixels on each axis.
    constexpr float kMargin = 1.f / 16;
    const struct {
        int lastLevel;
        Rect expected;
    } cases[] = {{0, kPlace}, {1, kPlace}, {2, Rect::FromCorners(Vector2(10 + kMargin), {21, 17})}};
    for (const auto& [lastLevel, expected] : cases) {
        EXPECT_EQ(FindOpaqueArea(PageWithSprite(), kPlace, lastLevel), expected) << lastLevel;
    }
}

TEST(OpaqueAreaTest, AClearPixelLeavesTheLargestRectangleBesideIt) {
    Bitmap page = PageWithSprite();
    page.SetPixel(15, 12, Engine::Color::Clear);
    // Samples from 14.5 to 16.5 across and 11.5 to 13.5 up blend that pixel; the widest part left of them wins.
    EXPECT_EQ(FindOpaqueArea(page, kPlace, 0), Rect::FromCorners({9, 9}, {14.5f - 1.f / 16, 17}));

    page.SetPixel(15, 12, {1, 1, 1, 254.f / 255});
    EXPECT_EQ(FindOpaqueArea(page, kPlace, 0), Rect::FromCorners({9, 9}, {14.5f - 1.f / 16, 17}))
        << "Nearly opaque isn't opaque";
    EXPECT_EQ(FindOpaqueArea(Bitmap::Blank(32, 32), kPlace, 0), Rect());
}

}  // namespace
}  // namespace Pack
