#include "engine/render/gl/EarlyPrograms.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/app/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Painter.h"

namespace Engine {
namespace {

constexpr int kSide = 4;

// A sprite of four colours, some of them see-through, blended over a red surface and then put on the window: what a
// device draws with the programs compiled beside it must be what it draws with its own.
Bitmap DrawSprite(Device& device) {
    Bitmap pixels = Bitmap::Blank(2, 2);
    pixels.SetPixel(0, 0, Color::Green);
    pixels.SetPixel(1, 0, Color::Blue.WithAlpha(0.5f));
    pixels.SetPixel(0, 1, Color::White.WithAlpha(0.25f));
    const auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->SetFilter(TextureFilter::Nearest);
    constexpr auto kEdge = static_cast<float>(kSide);
    DrawList list({.worldToClip = glm::orthoLH_NO(0.f, kEdge, 0.f, kEdge, -1.f, 1.f), .pixelSize = Vector2(kEdge)});
    const FlatVertex quad[] = {
        {{0, 0, 0}, {0, 0}}, {{0, kEdge, 0}, {0, 1}}, {{kEdge, kEdge, 0}, {1, 1}}, {{kEdge, 0, 0}, {1, 0}}};
    list.AddQuads({.texture = texture, .depthTest = false}, quad);

    const Surface screen(glm::ivec2(kSide), false);
    DrawStats stats;
    device.DrawInto(screen, false, [&] {
        ClearColor(Color::Red);
        Painter(device, list, stats, false).Paint();
    });
    device.ShowOnWindow(screen, {0, 0}, glm::ivec2(kSide));
    return screen.Read();
}

TEST(EarlyProgramsTest, TheDeviceTakesThemForTheFirstFrameAndDrawsTheSame) {
    Window window(Window::Kind::Offscreen);
    window.Open("Torvane", kSide, kSide, false);
    Bitmap expected;
    {
        Device device;
        expected = DrawSprite(device);
    }

    std::unique_ptr<SharedContext> context = window.MakeSharedContext();
    if (!context) GTEST_SKIP() << "The driver makes no second context";
    Device device(std::make_unique<EarlyPrograms>(std::move(context)));
    EXPECT_TRUE(device.IsCompilingAhead());
    const Bitmap drawn = DrawSprite(device);
    EXPECT_FALSE(device.IsCompilingAhead());  // Both programs were taken.
    EXPECT_EQ(drawn.pixels, expected.pixels);
}

}  // namespace
}  // namespace Engine
