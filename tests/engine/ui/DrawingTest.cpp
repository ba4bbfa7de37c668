/*
 * Builds canvases from YAML and checks what reaches the screen, at three depths: the triangles of
 * a mesh, the areas reported as covered, and the pixels of a captured frame. Weigh reduces a mesh
 * to its area and centre, and Span reduces a column of a capture to its lowest and highest drawn
 * row, so that shapes can be compared as a few numbers. Other tests count draw calls and mesh
 * builds, or keep drawing until the glyph cache starts over.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/text/GlyphCache.h"
#include "tests/engine/ui/UITest.h"

namespace Engine {
namespace {

using DrawingTest = UITest;

// Leaves the mesh as it is and counts how often it passes through, which is once for each build.
struct BuildCounter : MeshEffect {
    void ModifyMesh(UIMesh& /*mesh*/) override { ++builds; }
    int builds = 0;
};

// The area of the triangles, and the centre of that area.
std::pair<float, Vector2> Weigh(const UIMesh& mesh) {
    float area = 0;
    Vector3 moment(0);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The length of the cross product has no sign, so the winding doesn't matter, and
        // triangles that overlap count twice.
        const float piece = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        area += piece;
        moment += piece * (corner(0) + corner(1) + corner(2)) / 3.f;
    }
    // An empty fill has no area to divide by and gives the origin, which the case of 0 relies on.
    return {area, area > 0 ? moment / area : moment};
}

TEST_F(DrawingTest, FillsUncoverTheRightPart) {
    Build("[{name: Picture, UIRect: {size: 120}, Image: {sprite: rounded}}]");
    const Handle<Image> image = Get<Image>("Picture");
    using enum Image::Fill;
    // The picture reaches from -60 to 60, with y upwards. A quarter from the left is a strip from
    // -60 to -30, centred at -45. The turning fills begin at the top: three quarters clockwise
    // leave out the upper left, and the mean of the other three centres is (10, -10). An eighth
    // anticlockwise is the triangle of (0, 0), (0, 60) and (-60, 60), centred at (-20, 40).
    const struct {
        Image::Fill fill;
        float amount;
        Vector2 center;
    } cases[] = {{FromLeft, 0.25f, {-45, 0}},        {FromTop, 0.5f, {0, 30}},   {Clockwise, 0, {0, 0}},
                 {Clockwise, 0.25f, {30, 30}},       {Clockwise, 0.5f, {30, 0}}, {Clockwise, 0.75f, {10, -10}},
                 {Anticlockwise, 0.125f, {-20, 40}}, {Anticlockwise, 1, {0, 0}}};
    for (const auto& [fill, amount, center] : cases) {
        image->SetFill(fill);
        image->SetFillAmount(amount);
        const auto [area, found] = Weigh(image->GetMesh());
        EXPECT_NEAR(area, 120 * 120 * amount, 1) << amount;
        EXPECT_LT(glm::distance(found, center), 0.1f) << amount;
    }
}

TEST_F(DrawingTest, OnlyUprightOpaqueGraphicsCoverWhatIsBehindThem) {
    // Bars right across the screen, each 93.6 pixels high, one above the other from the bottom.
    Build(R"([{name: Plain, UIRect: {at: bottom-edge, height: 130}, Image: {}},
              {name: Faded, UIRect: {at: bottom-edge, y: 130, height: 130}, Image: {color: "#FFFFFF80"}},
              {name: Added, UIRect: {at: bottom-edge, y: 260, height: 130}, Image: {additive: 1}},
              {name: Sliced, UIRect: {at: bottom-edge, y: 390, height: 130}, Image: {}},
              {name: Hollow, UIRect: {at: bottom-edge, y: 520, height: 130}, Image: {hollow: true}},
              {name: Unknown, UIRect: {at: bottom-edge, y: 650, height: 130}, Image: {}},
              {name: Turned, rotation: [0, 0, 10], UIRect: {at: bottom-edge, y: 780, height: 130}, Image: {}}])");
    // Sliced 40 pixels in from each side, and opaque up to 76 of its 100 rows.
    const auto texture = std::make_shared<Texture>(Bitmap::Blank(100, 100));
    const Sprite::Layout layout{.rect = {0, 0, 100, 100}, .border = Vector4(40)};
    // The layout without an opaque part is kept for the bar named Unknown, which may then not
    // count as a cover although its texture is the same.
    Sprite::Layout opaqueLayout = layout;
    opaqueLayout.opaque = {0, 0, 100, 76};
    const auto sprite = std::make_shared<Sprite>(texture, opaqueLayout);
    for (const std::string_view name : {"Sliced", "Hollow"}) Get<Image>(name)->SetSprite(sprite);
    Get<Image>("Unknown")->SetSprite(std::make_shared<Sprite>(texture, layout));

    std::vector<Rect> covers;
    FindCanvasCovers(Find("Camera")->GetComponent<Camera>()->GetView({540, 960}), covers);
    // The covers keep to whole pixels inside. The sliced bar's top slice is its last 40 units, and its opaque part
    // ends 16 of them into it, 496 units up: 357.1 pixels.
    const Rect plain = Rect::FromCorners({0, 0}, {540, 93}), sliced = Rect::FromCorners({0, 281}, {540, 357});
    // The edges are rounded inwards: the plain bar ends at 93.6 and gives 93, and the sliced one
    // begins at 280.8 and gives 281.
    EXPECT_THAT(covers, testing::ElementsAre(plain, sliced));
    // The result is a single rectangle, so only the cover along the bottom edge shortens it. The
    // sliced one lies in the middle, with open screen on both sides.
    EXPECT_EQ(FindUncovered({540, 960}, covers), Rect::FromCorners({0, 93}, {540, 960}));
}

TEST_F(DrawingTest, OrdersMasksAndGroupsDecideThePixels) {
    // Lifted comes before the mask and lies within its 900 units of height, so only its own order
    // keeps it above the red. Parked would hide the middle of the red if its layer were drawn.
    Build(R"([{name: Lifted, UIRect: {y: 300}, Canvas: {ownOrder: true, order: 1}, Image: {color: "#0000FF"}},
              {name: Mask, UIRect: {size: [200, 900]}, ClipMask: {}, UIGroup: {},
               children: [{name: Red, UIRect: {size: 900}, Image: {sprite: square, color: "#FF0000"}}]},
              {name: Green, UIRect: {y: -300}, Image: {color: "#00FF00"}},
              {name: Parked, layer: 10, Canvas: {}, Image: {}}])");
    Tweens::Fade(Get<UIGroup>("Mask"), 0.5f, 0.1f);
    Wait(0.2);
    const Bitmap screen = CaptureScreen();
    // Half of the red over black is 0.5. The mask is 200 units wide, which is 72 pixels to each
    // side, so 100 pixels off the centre nothing of the 900 wide image may be left.
    const std::pair<Vector2, Color> expected[] = {{CenterOf("Lifted"), Color::Blue},
                                                  {CenterOf("Green"), Color::Green},
                                                  {CenterOf("Red"), {0.5f, 0, 0, 1}},
                                                  {CenterOf("Red") + Vector2(100, 0), Color::Black}};
    for (const auto& [at, color] : expected) {
        const Color seen = screen.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_LT(glm::distance(seen.ToVector(), color.ToVector()), 0.02f) << at.x << ", " << at.y;
    }
}

// The lowest and the highest row of pixels in that column that aren't the backdrop, in canvas units.
std::pair<float, float> Span(const Bitmap& screen, int column) {
    // The screen is 540 pixels wide and the canvas 750 units, so a unit is 0.72 pixels.
    constexpr float kPixelsPerUnit = 540.f / 750;
    std::vector<int> rows;
    for (int row = 0; row < screen.height; ++row) {
        if (screen.GetPixel(column, row).ToVector() != Color::Black.ToVector()) rows.push_back(row);
    }
    // A column with nothing drawn has no first or last row to ask for.
    if (rows.empty()) return {0, 0};
    return {rows.front() / kPixelsPerUnit, rows.back() / kPixelsPerUnit};
}

TEST_F(DrawingTest, AKeyGoesDownOntoItsLipAndOtherControlsSquash) {
    Build(R"([{name: Key, include: AmberButton, UIRect: {x: -150}},
              {name: Plain, UIRect: {x: 150, size: [200, 100]}, Image: {sprite: rounded}, Button: {}},
              {name: Boost, include: BoostButton, UIRect: {y: 300}}])");
    for (const char* name : {"Key", "Plain"}) {
        SCOPED_TRACE(name);
        // The column is fixed before the press, so that both spans are measured at the same place.
        const int column = static_cast<int>(CenterOf(name).x);
        const auto [bottom, top] = Span(CaptureScreen(), column);
        Press(CenterOf(name));
        const auto [pressedBottom, pressedTop] = Span(CaptureScreen(), column);
        if (std::string_view(name) == "Key") {
            EXPECT_EQ(Get<Image>(name)->GetSprite()->GetName(), "button_amber_pressed");
            // The key's lower edge stays while its top sinks. The plain button shrinks towards its
            // middle instead, so its lower edge rises.
            EXPECT_NEAR(pressedBottom, bottom, 1.5f);
        } else {
            EXPECT_GT(pressedBottom, bottom + 1);
        }
        EXPECT_LT(pressedTop, top - 6);

        Release();
        Wait(1);
        // Compared exactly: after the release nothing of the movement may remain.
        EXPECT_EQ(Span(CaptureScreen(), column), std::make_pair(bottom, top));
    }
    EXPECT_EQ(Get<Image>("Key")->GetSprite()->GetName(), "button_amber");

    // What lies on the cap goes down with it.
    Find("Running")->SetActive(true);
    Press(CenterOf("Boost"));
    EXPECT_EQ(Get<Image>("Running")->GetSprite()->GetName(), "button_green_pressed");
    Release();
    Wait(1);
    EXPECT_EQ(Get<Image>("Running")->GetSprite()->GetName(), "button_green");

    // A sprite that the game puts in place meanwhile stays.
    Press(CenterOf("Key"));
    // Replaces the sprite while the key is down, so the release must not put back the one from
    // before the press.
    Get<Image>("Key")->SetSprite(Assets::Find<Sprite>("button_green"));
    Release();
    Wait(1);
    EXPECT_EQ(Get<Image>("Key")->GetSprite()->GetName(), "button_green");
}

TEST_F(DrawingTest, ManyButtonsTakeTwoCallsAndOnlyChangedMeshesAreRebuilt) {
    Build("[{name: Grid, GridLayout: {cell: [160, 100], spacing: 8}, children: [{name: Button, include: AdButton}]}]");
    // Together with the one copied from, this makes 31 buttons, and the two calls must not grow
    // with their number.
    for (int i = 0; i < 30; ++i) Instantiate(Find("Button"), Find("Grid"));
    const auto counter = Find("Label")->AddComponent<BuildCounter>();
    Step();
    CaptureScreen();
    EXPECT_EQ(GetDrawStats().calls, 2);

    Find("Grid")->SetLocalPosition({10, 10, 0});
    Get<Text>("Label")->SetAlpha(0.5f);
    Get<Text>("Label")->SetText("Free");
    Step();
    CaptureScreen();
    // A single build for both captures, so neither moving the grid nor fading the label has cost
    // another. The new text below adds exactly one.
    EXPECT_EQ(counter->builds, 1);
    Get<Text>("Label")->SetText("Gone");
    CaptureScreen();
    EXPECT_EQ(counter->builds, 2);
}

TEST_F(DrawingTest, TextOutlivesAFullGlyphCache) {
    Build(R"([{name: Kept, UIRect: {size: 300}, Text: {style: title, text: Hello}},
              {name: Filler, UIRect: {y: 5000}, Text: {style: title, shrink: false, text: ABCDEFGHIJKLMNOPQRSTUVWXYZ}}])");
    const Bitmap before = CaptureScreen();
    const int generation = GlyphCache::GetGeneration();
    // The growing letters fill the cache from far off the screen, until its generation changes. Up
    // to then the visible text must not change by a single pixel.
    for (float size = 100; GlyphCache::GetGeneration() == generation; size += 10) {
        Get<Text>("Filler")->SetFontSize(size);
        ASSERT_TRUE(CaptureScreen().pixels == before.pixels);
    }
    const Bitmap after = CaptureScreen();
    // Once the cache has started over, the kept text has to be back, with each channel within 3
    // steps of what it was.
    for (std::size_t i = 0; i < after.pixels.size(); ++i) ASSERT_NEAR(after.pixels[i], before.pixels[i], 3);
}

TEST_F(DrawingTest, DebugLabelsCoverTheUI) {
    Build("[{name: Cover, Image: {color: '#000000'}}]");
    DebugOverlay::Drawing().Add([](DebugOverlay& overlay) { overlay.Label("Something went wrong", Color::Red); });
    // Rows count from the bottom, so this is the upper left corner of a screen 960 high.
    const Bitmap corner = CaptureScreen().Crop(0, 930, 200, 30);
    int red = 0;
    // A pixel takes four values, of which red is the first.
    for (std::size_t i = 0; i < corner.pixels.size(); i += 4) red += corner.pixels[i] > 200;
    EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace Engine
