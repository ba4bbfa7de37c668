/*
 * Builds small canvases from YAML, steps the application and compares the resulting rectangles and
 * text layouts with fixed numbers. Expected rectangles are x, y, width and height in canvas units
 * from the screen's bottom left, on a canvas 750 units wide. Changes that layout takes in once a
 * frame need a Step before they are read.
 */
#include "engine/animation/Rig.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITest.h"
#include "tools/pack/Importer.h"

namespace Engine {
namespace {

using LayoutTest = UITest;

// The scale is 540 / 750 = 0.72 pixels a unit, so the height is about 1333.3 units.
constexpr float kHeight = 960 / (540.f / 750);

TEST_F(LayoutTest, PresetsHoldRectanglesToTheScreenAtAnySize) {
    // Bar stretches between its side insets, 750 - 10 - 30 = 710, so its width of 999 has no
    // effect. Plain has no UIRect, so Half takes the right half of Bar, from 10 + 355 = 365.
    Build(R"([{name: Corner, UIRect: {at: top-right, size: [100, 40], inset: 10}},
              {name: Bar, UIRect: {at: bottom-edge, size: [999, 50], inset: [10, 0, 30, 5]},
               children: [{name: Plain, children: [{name: Half, UIRect: {anchorMin: [0.5, 0], anchorMax: 1, extent: 0}}]}]}])");
    ExpectRect("Corner", {640, kHeight - 50, 100, 40});
    ExpectRect("Bar", {10, 5, 710, 50});
    ExpectRect("Half", {365, 5, 355, 50});

    // The width stays 540 and so does the scale; only the height in units grows, to about 1666.7.
    m_App.Resize(540, 1200);
    Step();
    ExpectRect("Corner", {640, 1200 / kPixelsPerUnit - 50, 100, 40});
    ExpectRect("Half", {365, 5, 355, 50});
}

TEST_F(LayoutTest, ARectangleFollowsItsObjectAndSurvivesCopiesAndNewParents) {
    Build(
        R"([{name: A, UIRect: {at: bottom-left, size: 200}, children: [{name: Item, UIRect: {at: top-right, size: 20}}]},
              {name: B, UIRect: {at: bottom-right, size: 300}}])");
    const Handle<SceneObject> item = Find("Item");
    // The local position counts from A's bottom left and the anchored one from its top right: 150
    // - 200 = -50, 100 - 200 = -100.
    item->SetLocalPosition({150, 100, 0});
    EXPECT_EQ(Get<UIRect>("Item")->GetAnchoredPosition(), Vector2(-50, -100));

    // The copy keeps its offset from the new parent's top right, (750, 300), so its own top right
    // is at (700, 200).
    Instantiate(item, Find("B"))->SetName("Copy");
    ExpectRect("Copy", {680, 180, 20, 20});

    item->SetParent(Find("B"), Keep::World);
    Step();
    ExpectRect("Item", {130, 80, 20, 20});
    // Keep::World rewrites the offset to hold the place on screen, so going back to A restores
    // (-50, -100), which Keep::Local then carries to B.
    item->SetParent(Find("A"), Keep::World);
    item->SetParent(Find("B"), Keep::Local);
    ExpectRect("Item", {680, 180, 20, 20});
}

// A clip writes straight into the fields, and the next frame takes that in, also when the object was off meanwhile.
TEST_F(LayoutTest, ARectangleTakesInWhatAClipWritesIntoIt) {
    Build(R"([{name: Box, UIRect: {at: bottom-left, size: 100}, children: [{name: Inner, UIRect: {at: fill}}]}])");
    const auto clip = std::make_shared<AnimationClip>(
        Pack::ParseYaml("{length: 1, .UIRect.pos: [0, 200 100], .UIRect.extent: [100, 300 40]}", "slide"));
    Rig rig = SampleClip(Find("Box"), clip, 1);
    Step();
    ExpectRect("Box", {200, 100, 300, 40});
    ExpectRect("Inner", {200, 100, 300, 40});

    Find("Box")->SetActive(false);
    // Halfway through the clip the size is 100 + 200 / 2 = 200 by 100 - 60 / 2 = 70.
    rig.Pose(0.5f);
    Step();
    Find("Box")->SetActive(true);
    Step();
    ExpectRect("Box", {100, 50, 200, 70});
}

TEST_F(LayoutTest, RowsAndGridsPlaceOnlyActiveChildren) {
    // Row's width is 5 + 40 + 10 + 60 + 5 = 120, without Off and Free. Grid fits two cells a row,
    // 210 of its 250 units, and centres them, so columns start at 520 and 630.
    Build(
        R"([{name: Row, UIRect: {at: bottom-left, height: 100}, RowLayout: {spacing: 10, padding: 5, align: top, fit: width},
               children: [{name: A, UIRect: {size: 40}}, {name: Off, active: false}, {name: Free, Floating: {}},
                          {name: B, UIRect: {size: [60, 20], pivot: 0}}]},
              {name: Grid, UIRect: {at: bottom-right, width: 250}, GridLayout: {cell: 100, spacing: 10, fit: height},
               children: [{name: C}, {name: D}, {name: E}]}])");
    ExpectRect("Row", {0, 0, 120, 100});
    ExpectRect("A", {5, 55, 40, 40});
    ExpectRect("B", {55, 75, 60, 20});
    ExpectRect("D", {630, 110, 100, 100});
    ExpectRect("E", {520, 0, 100, 100});

    Find("A")->SetActive(false);
    Step();
    ExpectRect("Row", {0, 0, 70, 100});
}

TEST_F(LayoutTest, AColumnGrowsAroundWrappedTextWithinOneFrame) {
    Build(R"([{name: Column, UIRect: {width: 300}, ColumnLayout: {stretch: true, fit: height},
               children: [{name: Words, UIRect: {}, Text: {style: body, fit: height, text: Short}}]}])");
    Get<Text>("Words")->SetText("A sentence that is much too long for one line of this column");
    Step();
    const TextLayout layout = Get<Text>("Words")->LayOut();
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_EQ(layout.fontSize, Get<Text>("Words")->GetFontSize());
    EXPECT_NEAR(Get<UIRect>("Column")->GetSize().y, layout.size.y, 0.1f);
}

TEST_F(LayoutTest, TextBreaksWhereItShould) {
    Build("[{name: Words, UIRect: {size: [110, 900]}, Text: {style: body, size: 30}}]");
    // Spaces and line breaks give no glyph, a final break opens one more line, and a broken byte
    // sequence gives one glyph. The last literal is split because "\xFFa" would read as a single
    // escape.
    const struct {
        std::string text;
        int lines;
        std::size_t glyphs;
    } cases[] = {
        {"", 1, 0},
        {"one two three", 2, 11},
        {"a\r\n\nb\n", 4, 2},
        {"WWWWWWW", 3, 7},
        {"\u4E00\u4E8C\u4E09\u3002", 2, 4},
        {"\xFF"
         "a\xE4\xB8",
         1, 3},
    };
    for (const auto& [text, lines, glyphs] : cases) {
        Get<Text>("Words")->SetText(text);
        const TextLayout layout = Get<Text>("Words")->LayOut();
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.glyphs.size(), glyphs) << text;
        EXPECT_LE(layout.size.x, 111) << text;
        // Index 0 is a font's missing glyph, allowed only for the malformed text.
        for (const TextLayout::Glyph& glyph : layout.glyphs) EXPECT_TRUE(glyph.index != 0 || text[0] == '\xFF') << text;
    }
}

TEST_F(LayoutTest, TextAndWindowsShrinkToFit) {
    Build(R"([{name: Words, UIRect: {size: [150, 40]}, Text: {style: label, text: "999,999,999,999"}},
              {name: Tall, include: Popup, set: {Window: {UIRect: {height: 2000}}}}])");
    const Handle<Text> text = Get<Text>("Words");
    EXPECT_GT(text->GetPreferredWidth(), 200);
    EXPECT_THAT(text->LayOut().size.x, testing::AllOf(testing::Gt(140), testing::Lt(151)));
    EXPECT_NEAR(GetScreenRect(*Find("Window"))->height / kPixelsPerUnit, kHeight - 48, 1);
}

}  // namespace
}  // namespace Engine
