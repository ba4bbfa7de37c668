#include "engine/render/gl/SceneAhead.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/app/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/EarlyPrograms.h"
#include "engine/render/gl/Painter.h"

namespace Engine {
namespace {

constexpr int kSide = 8;
constexpr float kPagePixels = 2;  // To a canvas unit, so that a screen of 1 draws its second level.

// A packed page of sprites in many colours, some of them see-through, with an odd row that its levels drop.
std::shared_ptr<Texture> MakePage(const std::string& file) {
    const auto page = Texture::FromPackedPng(file, nullptr);
    page->SetFilter(TextureFilter::Mipmapped);
    page->SetPixelsPerUnit(kPagePixels);
    return page;
}

std::string PackPicture() {
    Bitmap pixels = Bitmap::Blank(kSide, kSide - 1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.SetPixel(x, y, Color(x / 7.f, y / 6.f, (x + y) % 3 / 2.f, (1 + (x * 5 + y * 3) % 8) / 8.f));
    }
    return pixels.EncodePng();
}

class SceneAheadFixture : public testing::Test {
protected:
    void SetUp() override { m_Window.Open("Torvane", kSide, kSide, false); }

    // The page drawn at `screenPixels` over a red surface, as large as its level that shows there.
    static Bitmap Draw(Device& device, const std::shared_ptr<Texture>& page, float screenPixels) {
        const auto edge = static_cast<float>(kSide) * screenPixels / kPagePixels;
        DrawList list({.worldToClip = glm::orthoLH_NO(0.f, float{kSide}, 0.f, float{kSide}, -1.f, 1.f),
                       .pixelSize = Vector2(kSide)});
        const FlatVertex quad[] = {
            {{0, 0, 0}, {0, 0}}, {{0, edge, 0}, {0, 1}}, {{edge, edge, 0}, {1, 1}}, {{edge, 0, 0}, {1, 0}}};
        list.AddQuads({.texture = page, .depthTest = false, .pixelsPerUnit = screenPixels}, quad);
        const Surface screen(glm::ivec2(kSide), false);
        DrawStats stats;
        device.DrawInto(screen, false, [&] {
            ClearColor(Color::Red);
            Painter(device, list, stats, false).Paint();
        });
        return screen.Read();
    }

    Window m_Window{Window::Kind::Offscreen};
    const std::string m_File = PackPicture();
};

class SceneAheadThreadedTest : public SceneAheadFixture {};
// Drawing runs the software renderer's own threads, which ThreadSanitizer can't follow through its library, so these
// stay out of the threaded tests.
class SceneAheadDrawingTest : public SceneAheadFixture {};

TEST_F(SceneAheadThreadedTest, GivesWhatItMadeOnceAndOnlyForWhatItWasMadeFor) {
    const auto page = MakePage(m_File), other = MakePage(m_File);
    const int levels = Device::CountLevels(*page);
    const std::shared_ptr<Shader>& lit = Shader::GetBuiltIn(Shader::Family::Lit);
    const std::string fogless = "#define FOGLESS\n";
    std::unique_ptr<SharedContext> context = m_Window.MakeSharedContext();
    if (!context) GTEST_SKIP() << "The driver makes no second context";
    {
        SceneAhead ahead(std::move(context), {}, {{page, 1}}, true);
        EXPECT_EQ(ahead.TakePicture(*other, 1, levels - 1), 0u);
        EXPECT_EQ(ahead.TakePicture(*page, 0, levels), 0u);
        // Asked for other levels, it has let the picture go.
        EXPECT_EQ(ahead.TakePicture(*page, 1, levels - 1), 0u);
        EXPECT_TRUE(ahead.DropGone());
    }
    SceneAhead ahead(m_Window.MakeSharedContext(), {{lit, fogless}}, {{page, 1}}, true);
    EXPECT_FALSE(ahead.DropGone());
    EXPECT_EQ(ahead.TakeProgram(*lit, ""), nullptr);
    EXPECT_EQ(ahead.TakeProgram(*Shader::GetBuiltIn(Shader::Family::Flat), fogless), nullptr);
    EXPECT_NE(ahead.TakeProgram(*lit, fogless), nullptr);
    EXPECT_EQ(ahead.TakeProgram(*lit, fogless), nullptr);  // Once.
    // What it gives is the taker's, which here leaves it to the window's context to free.
    EXPECT_NE(ahead.TakePicture(*page, 1, levels - 1), 0u);
    EXPECT_EQ(ahead.TakePicture(*page, 1, levels - 1), 0u);
    EXPECT_TRUE(ahead.DropGone());
}

TEST_F(SceneAheadDrawingTest, WhatTheDeviceTakesOrDropsDrawsAsItsOwn) {
    struct Case {
        float aheadPixels, drawnPixels;
    };
    // Made for the level that the draw wants, and for a finer one, which the device drops.
    for (const Case test : {Case{1, 1}, Case{2, 1}, Case{1, 2}}) {
        Bitmap expected;
        {
            Device device;
            expected = Draw(device, MakePage(m_File), test.drawnPixels);
        }
        Device device;
        const auto page = MakePage(m_File);
        bool isMade = false;
        // With the program that it draws with, which the device takes.
        const Device::ProgramKey textured(Shader::GetBuiltIn(Shader::Family::Flat), Program::kTextured);
        device.PrepareAhead(std::span(&textured, 1), std::span(&page, 1), test.aheadPixels, [&] {
            std::unique_ptr<SharedContext> context = m_Window.MakeSharedContext();
            isMade = context != nullptr;
            return context;
        });
        if (!isMade) GTEST_SKIP() << "The driver makes no second context";
        EXPECT_EQ(Draw(device, page, test.drawnPixels).pixels, expected.pixels)
            << test.aheadPixels << " " << test.drawnPixels;
        // Once it is on the GPU, a draw may read it at any time, so no other thread does.
        device.PrepareAhead(std::span(&textured, 1), std::span(&page, 1), test.aheadPixels, [] {
            ADD_FAILURE() << "A context for nothing to make";
            return std::unique_ptr<SharedContext>();
        });
    }
}

}  // namespace
}  // namespace Engine
