#include "engine/app/Window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FitWindow, KeepsTheShapeAndStaysWithinTheUsableScreen) {
    struct Case {
        glm::ivec2 wanted, roomPosition, roomSize;
        WindowPlace place;
    };
    const Case cases[] = {
        // Room enough: the size asked for, in the middle.
        {{540, 960}, {0, 0}, {1920, 1200}, {{690, 120}, {540, 960}}},
        // Too tall: both sides shrink together, and the title bar still finds room above.
        {{720, 1280}, {0, 0}, {1920, 1200}, {{649, 48}, {621, 1104}}},
        {{1200, 1600}, {0, 0}, {1280, 1100}, {{260, 44}, {759, 1012}}},
        // Too wide, on a screen whose usable part starts below a bar.
        {{1200, 1600}, {0, 40}, {600, 2000}, {{0, 640}, {600, 800}}},
        // No room even for the least window: that, as much of it as shows.
        {{540, 960}, {0, 0}, {200, 300}, {{10, -10}, {180, 320}}},
    };
    for (const Case& c : cases) {
        const WindowPlace place = FitWindow(c.wanted, c.roomPosition, c.roomSize);
        EXPECT_EQ(place.size, c.place.size) << c.wanted.x << "x" << c.wanted.y;
        EXPECT_EQ(place.position, c.place.position) << c.wanted.x << "x" << c.wanted.y;
    }
}

}  // namespace
}  // namespace Engine
