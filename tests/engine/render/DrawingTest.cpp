/*
 * Draws small scenes and reads the pixels back to compare them with colours worked out by hand.
 * The fixture sets up one camera, a light and two box models; a test spawns objects or adds a draw
 * source, and then captures the screen, which draws a new frame each time. Draw sources are asked
 * for each view: with a camera for the world, and without one for the overlay, whose units here
 * are pixels from the bottom left. Draw statistics read after a capture belong to the latest
 * frame. Some tests need no screen and check textures, rectangles or the bytes that assets hold
 * directly.
 */
#include <fstream>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/text/Font.h"
#include "tests/support/EngineTest.h"
#include "tools/pack/Importer.h"
#include "tools/pack/model/ModelLibrary.h"

namespace Engine {
namespace {

MATCHER_P(Shows, expected, "") {
    const Vector4 color = arg.ToVector();
    *result_listener << "which is " << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
    return glm::distance(color, expected.ToVector()) < 0.03f;
}

// The camera shows ten pixels to a unit round the origin, on black, under plain white light.
class DrawingTest : public Testing::EngineTest {
protected:
    // A size of 10 shows 20 units from bottom to top, and 200 pixels for them make the ten pixels
    // to a unit that At relies on. The view spans x from -7.5 to 7.5 and y from -10 to 10.
    DrawingTest() {
        m_App.Resize(150, 200);
        m_Camera = Spawn(R"(
position: [0, 0, -10]
Camera: {orthographic: true, size: 10, backdrop: color, color: "#000000", hiddenLayers: [7]}
Lighting: {key: "#000000", rim: "#000000", skyFill: "#FFFFFF", groundFill: "#FFFFFF"})")
                       ->GetComponent<Camera>();
        AddModel("Red", "{box: 2, color: '#FF0000'}");
        AddModel("Green", "{box: 2, color: '#00FF00'}");
    }

    static void AddModel(const std::string& name, std::string_view yaml) {
        Assets::Add(name, Pack::ModelLibrary({}).Build(Pack::ParseYaml(yaml, name)));
    }
    template <class T>
    static void Add(const std::string& name, std::string_view yaml) {
        Assets::Add(name, std::make_shared<T>(Pack::ParseYaml(name + ": " + std::string(yaml), name)[name]));
    }
    // Draws a whole frame for each call. Units become pixels counted from the bottom left: (2.5,
    // 3) is pixel (100, 130).
    static Color At(float x, float y) {
        return CaptureScreen().GetPixel(static_cast<int>(x * 10 + 75), static_cast<int>(y * 10 + 100));
    }

    Handle<Camera> m_Camera;
};

// Near covers x from 1 to 3 and Far from 2 to 4, so 2.5 tells which is in front and 3.5 shows that
// Far is there at all. A negative scale turns the winding of the triangles round: if the mirrored
// box lost its front faces for that, the red box within it would show.
TEST_F(DrawingTest, ShowsTheNearestMeshOfTheLayersItSees) {
    Spawn(R"(
children:
  - {name: Near, position: [2, 3, -3], MeshRenderer: {mesh: Green}}
  - {name: Far, position: [3, 3, 0], MeshRenderer: {mesh: Red}}
  - {name: Mirrored, position: [-3, 3, 0], scale: [-1, 1, 1], MeshRenderer: {mesh: Green}}
  - {name: WithinMirrored, position: [-3, 3, 0], scale: 0.5, MeshRenderer: {mesh: Red}}
  - {name: Unseen, layer: 7, position: [3, -3, 0], MeshRenderer: {mesh: Red}}
  - {name: Off, position: [-3, -3, 0], MeshRenderer: {mesh: Red, enabled: false}})");
    EXPECT_THAT(At(2.5f, 3), Shows(Color::Green));
    EXPECT_THAT(At(3.5f, 3), Shows(Color::Red));
    EXPECT_THAT(At(-3, 3), Shows(Color::Green));
    EXPECT_THAT(At(3, -3), Shows(Color::Black));
    EXPECT_THAT(At(-3, -3), Shows(Color::Black));
}

TEST_F(DrawingTest, LightsFacesByTheirAngleAndFadesThemIntoTheFog) {
    const Handle<Lighting> light = m_Camera->GetComponent<Lighting>();
    light->skyFill = light->groundFill = {0.25f, 0.25f, 0.25f};
    light->key = Color::Gray;
    light->horizon = Color::Blue;
    light->fog = {20, 40};
    const Handle<SceneObject> box = Spawn("MeshRenderer: {mesh: Red}");

    // The face towards the camera gets 0.25 of fill and, with the sun shining along +z onto it,
    // 0.5 of key light: 0.75 in all. With the sun turned round, only the fill is left.
    light->sun = kForward;
    EXPECT_THAT(At(0, 0), Shows(Color{0.75f, 0, 0}));
    light->sun = -kForward;
    EXPECT_THAT(At(0, 0), Shows(Color{0.25f, 0, 0}));
    // The front face now lies at z = 20, which is 30 from the camera and half way through the fog
    // from 20 to 40, so half of the 0.25 red is mixed with half of the blue horizon.
    box->SetPosition({0, 0, 21});
    EXPECT_THAT(At(0, 0), Shows(Color{0.125f, 0, 0.5f}));
}

TEST_F(DrawingTest, GradesTheSkyBehindTheMeshes) {
    const Handle<Lighting> light = m_Camera->GetComponent<Lighting>();
    light->horizon = Color::White;
    light->zenith = Color::Blue;
    light->sunGlow = Color::Black;
    // The sky grades from the horizon's colour at the first angle to the zenith's at the second,
    // so the lower part of the picture is plain white and its top plain blue.
    light->skyAngles = {0, 20};
    m_Camera->SetBackdrop(Backdrop::Sky);
    Spawn("MeshRenderer: {mesh: Red}");
    EXPECT_THAT(At(0, 9.8f), Shows(Color::Blue));
    EXPECT_THAT(At(0, -4), Shows(Color::White));
    EXPECT_THAT(At(0, 0), Shows(Color::Red));
}

TEST_F(DrawingTest, DrawsCopiesOfARigInOneCallWithEachBoneAtItsObject) {
    AddModel("Pair", "[{box: 1, bone: A, color: '#FF0000'}, {box: 1, bone: B, color: '#00FF00'}]");
    const auto pair =
        MakeTemplate("children: [{name: A}, {name: B, position: [2, 0, 0]}, {name: Look, MeshRenderer: {mesh: Pair}}]");
    const Handle<SceneObject> upper = pair->Instantiate({0, 3, 0}, kNoRotation);
    const Handle<SceneObject> lower = pair->Instantiate({0, -3, 0}, kNoRotation);
    pair->Instantiate({50, 0, 0}, kNoRotation);
    // Moving B in one copy and switching off A in the other must not show in any other copy,
    // although they are drawn together.
    upper->Find("B")->SetLocalPosition({-2, 0, 0});
    lower->Find("A")->SetActive(false);

    EXPECT_THAT(At(0, 3), Shows(Color::Red));
    EXPECT_THAT(At(-2, 3), Shows(Color::Green));
    EXPECT_THAT(At(2, 3), Shows(Color::Black));
    EXPECT_THAT(At(0, -3), Shows(Color::Black));
    EXPECT_THAT(At(2, -3), Shows(Color::Green));
    EXPECT_EQ(GetDrawStats().calls, 1);
    // Twelve triangles to a box and two boxes to a rig make 48 for the two rigs in view. The box
    // of the inactive bone is still counted, though it doesn't show.
    EXPECT_EQ(GetDrawStats().triangles, 48);  // The third is out of sight.
}

TEST_F(DrawingTest, AnOwnMaterialChangesOneRendererOnly) {
    Add<Material>("Edged", "{shader: Lit, _OutLine_Width: 1, _OutLine_Color: '#0000FF'}");
    const auto box = MakeTemplate("MeshRenderer: {mesh: Red, material: Edged}");
    box->Instantiate({-2.5f, 0, 0}, kNoRotation);
    // From here the second box has a material to itself, and the changes below leave the shared
    // one, with its outline, to the first.
    const auto own = box->Instantiate({2.5f, 0, 0}, kNoRotation)->GetComponent<Renderer>()->GetOwnMaterial();
    Spawn("{position: [2.5, 0, 5], MeshRenderer: {mesh: Green}}");
    own->SetFloat("_OutLine_Width", 0);
    // Seeing through the box takes these settings together: the colour arrives multiplied by its
    // alpha, 0.4, the blend factor keeps 0.6 of what is behind, and the late queue draws the box
    // after the green one. The result is 0.4 red and 0.6 green.
    own->SetColor("_Color", Color::White.WithAlpha(0.4f));
    own->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSourceAlpha));
    own->SetInt("_ZWrite", 0);
    own->SetKeyword("_ALPHAPREMULTIPLY_ON", true);
    own->SetQueue(RenderQueue::kTranslucent);

    EXPECT_THAT(At(-2.5f, 0), Shows(Color::Red));
    EXPECT_THAT(At(-2.5f, 1.2f), Shows(Color::Blue));
    EXPECT_THAT(At(2.5f, 0), Shows(Color{0.4f, 0.6f, 0}));
    EXPECT_THAT(At(2.5f, 1.2f), Shows(Color::Black));
}

TEST_F(DrawingTest, PicturesHaveOptionalOutlinesButSheetsHaveNone) {
    Add<Material>("Edged", "{shader: Lit, _OutLine_Width: 1, _OutLine_Color: '#0000FF', _OutLine_Optional: 1}");
    AddModel("Leaf", "{sheet: [[-1, -1, 0], [1, -1, 0], [0, 2, 0]], color: '#00FF00'}");
    Spawn("{position: [-3, 0, 0], MeshRenderer: {mesh: Red, material: Edged}}");
    Spawn("{position: [3, 0, 0], MeshRenderer: {mesh: Leaf, material: Edged}}");
    EXPECT_THAT(At(-3, 1.2f), Shows(Color::Blue));
    EXPECT_THAT(At(3, 0), Shows(Color::Green));
    // Two calls for the box, its body and its outline, and one for the leaf, which gets no outline
    // although it shares the material.
    EXPECT_EQ(GetDrawStats().calls, 3);
}

TEST_F(DrawingTest, SortsSeeThroughThingsByOrderAndThenDistance) {
    Spawn(R"(
children:
  - {name: Near, position: [-3, 0, -1], SpriteRenderer: {stamp: square, color: "#FF0000"}}
  - {name: Far, position: [-3, 0, 1], SpriteRenderer: {stamp: square, color: "#00FF00"}}
  - {name: Lifted, position: [0, 0, 1], SpriteRenderer: {stamp: square, color: "#00FF00", sortingOrder: 1}}
  - {name: Under, position: [0, 0, -1], SpriteRenderer: {stamp: square, color: "#FF0000"}}
  - {name: Light, position: [3, 0, -2], SpriteRenderer: {stamp: square, color: "#0000FF", additive: 1}}
  - {name: Wall, position: [3, 0, 0], MeshRenderer: {mesh: Red}}
  - {name: Hidden, position: [3, 0, 2], SpriteRenderer: {stamp: square, sortingOrder: 9}}
  - {name: Line, LineRenderer: {points: [[-4, 3, 0], [4, 3, 0]], width: 1, color: "#0000FF"}})");
    // Within one sorting order the farther is drawn first, so Near covers Far. A higher order goes
    // before distance, so Lifted covers Under from behind.
    EXPECT_THAT(At(-3, 0), Shows(Color::Red));
    EXPECT_THAT(At(0, 0), Shows(Color::Green));
    // The additive blue is added to the red of the wall. Hidden has the highest order but lies
    // behind the wall, whose depth still hides it.
    EXPECT_THAT(At(3, 0), Shows(Color{1, 0, 1}));
    EXPECT_THAT(At(0, 3), Shows(Color::Blue));
    // The wall takes one call, and the see-through things, additive or not, share the other.
    EXPECT_EQ(GetDrawStats().calls, 2);
}

TEST_F(DrawingTest, ClipsTheOverlayAndFollowsItsTexturesChanges) {
    const auto texture = std::make_shared<Texture>(1, 2);
    texture->SetFilter(TextureFilter::Nearest);
    AddDrawSource([texture](DrawList& list) {
        if (list.GetView().camera) return;
        const FlatVertex quad[] = {
            {{0, 0, 0}, {0, 0}}, {{0, 200, 0}, {0, 1}}, {{150, 200, 0}, {1, 1}}, {{150, 0, 0}, {1, 0}}};
        list.AddQuads({.texture = texture, .clip = Rect{0, 0, 75, 200}}, quad);
    });
    // Nothing has been written to the texture yet, so it is transparent. This frame has already
    // drawn with it in that state, and the update below must still reach the next one.
    EXPECT_THAT(At(-3, 3), Shows(Color::Black));

    Bitmap pixel = Bitmap::Blank(1, 1);
    pixel.SetPixel(0, 0, Color::Green.WithAlpha(0.5f));
    // Row 1 is the upper half, as rows count from the bottom. Half transparent green over black
    // gives 0.5, and the clip leaves the right half bare.
    texture->Update(0, 1, pixel);
    EXPECT_THAT(At(-3, 3), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(At(-3, -3), Shows(Color::Black));
    EXPECT_THAT(At(3, 3), Shows(Color::Black));
}

TEST_F(DrawingTest, APageChangedWhileInUseKeepsWhatWasDrawnBeforeTheChange) {
    // A white page of two rows, shown on the left half by the camera and on the right half by the overlay, which is
    // drawn later and may change a row as it is gathered.
    const auto page = std::make_shared<Texture>(1, 2);
    page->SetWhite(true);
    page->SetFilter(TextureFilter::Nearest);
    const auto setRow = [page](int row, Color color) {
        Bitmap pixel = Bitmap::Blank(1, 1);
        pixel.SetPixel(0, 0, color);
        page->Update(0, row, pixel);
    };
    std::optional<int> rowToFill;
    AddDrawSource([&](DrawList& list) {
        const bool inWorld = list.GetView().camera != nullptr;
        // The exchange empties rowToFill as it reads it, so the change happens in one frame only.
        if (!inWorld && rowToFill) setRow(*std::exchange(rowToFill, std::nullopt), Color::White);
        // In the world the left half of the view is x from -7.5 to 0; in the overlay the right
        // half is x from 75 to 150.
        const Vector2 low = inWorld ? Vector2(-7.5f, -10) : Vector2(75, 0),
                      high = inWorld ? Vector2(0, 10) : Vector2(150, 200);
        const FlatVertex quad[] = {
            {{low, 0}, {0, 0}}, {{low.x, high.y, 0}, {0, 1}}, {{high, 0}, {1, 1}}, {{high.x, low.y, 0}, {1, 0}}};
        list.AddQuads({.texture = page}, quad);
    });
    setRow(0, Color::White);
    EXPECT_THAT(At(-3, -3), Shows(Color::White));
    EXPECT_THAT(At(3, -3), Shows(Color::White));
    EXPECT_THAT(At(-3, 3), Shows(Color::Black));

    // Each At below draws a frame of its own. In the first, the camera's quad has already been
    // gathered when the overlay fills row 1, so the left half must still show that row empty.
    rowToFill = 1;
    EXPECT_THAT(At(-3, 3), Shows(Color::Black)) << "Drawn before the change";
    EXPECT_THAT(At(3, 3), Shows(Color::White));
    EXPECT_THAT(At(-3, 3), Shows(Color::White)) << "The next frame";

    // Changed between frames, only the changed row goes to the GPU, and the other stays.
    setRow(1, Color::Clear);
    EXPECT_THAT(At(-3, 3), Shows(Color::Black));
    EXPECT_THAT(At(-3, -3), Shows(Color::White));
}

TEST(TextureTest, KnowsTheRowsThatTheLatestUpdatesChanged) {
    Texture texture(4, 16);
    const Bitmap two = Bitmap::Blank(4, 2);
    texture.Update(0, 2, two);   // Version 2.
    texture.Update(0, 7, two);   // 3.
    texture.Update(0, 15, two);  // 4, of which only row 15 is inside.
    using Rows = std::optional<std::pair<int, int>>;
    // A range runs from its first row up to, but not including, its last: since version 1 the
    // updates touched rows from 2 to 15, hence 2 and 16. The current version, 4, gives an empty
    // range, while 0 and 5, which this texture never had, give none at all.
    const std::pair<uint32_t, Rows> cases[] = {{1, std::pair(2, 16)}, {2, std::pair(7, 16)}, {3, std::pair(15, 16)},
                                               {4, std::pair(0, 0)},  {0, std::nullopt},     {5, std::nullopt}};
    for (const auto& [version, rows] : cases) EXPECT_EQ(texture.GetRowsChangedSince(version), rows) << version;

    // The 64 updates bring the version from 4 to 68. That is as far back as changes are
    // remembered: 4 can still be answered, 3 no longer.
    for (int i = 0; i < 64; ++i) texture.Update(0, 0, two);
    EXPECT_EQ(texture.GetRowsChangedSince(3), std::nullopt) << "Too long ago";
    EXPECT_EQ(texture.GetRowsChangedSince(4), std::pair(0, 2));
    texture.SetBitmap(Bitmap::Blank(4, 16));
    EXPECT_EQ(texture.GetRowsChangedSince(texture.GetVersion() - 1), std::nullopt) << "Replaced";
}

TEST_F(DrawingTest, DrawsIntoATextureThatCanBeReadBack) {
    // The stage stands at x = 100, far outside the main camera's view, so the screen has to stay
    // black.
    const Handle<SceneObject> stage = Spawn(R"(
position: [100, 0, 0]
children:
  - {name: Eye, position: [0, 0, -5], Camera: {orthographic: true, size: 2, backdrop: color, targetSize: [16, 16]}}
  - {name: Thing, position: [0, 1, 0], SpriteRenderer: {stamp: square, size: 2, color: "#00FF0080"}})");
    m_App.Step(true);
    const Bitmap picture = ReadPixels(stage->GetComponentInChildren<Camera>()->GetTarget());
    // Sixteen pixels for 4 units make 4 pixels to a unit. The square reaches from y = 0 to 2,
    // which is rows 8 to 15, so row 12 is inside it and row 4 is on the clear backdrop. The green
    // comes back at full strength, not weighted by its alpha.
    EXPECT_THAT(picture.GetPixel(8, 12), Shows(Color::Green.WithAlpha(0.5f)));
    EXPECT_THAT(picture.GetPixel(8, 4), Shows(Color::Clear));
    EXPECT_THAT(At(0, 2), Shows(Color::Black));

    // PNG gives back the exact pixels; JPEG is lossy, so only its width is compared.
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()).value().pixels, picture.pixels);
    EXPECT_EQ(Texture::Decode(picture.EncodeJpeg())->GetWidth(), 16);
    EXPECT_EQ(Texture::Decode("no picture"), nullptr);
}

// An odd-sized picture with see-through pixels, whose every level differs from its neighbours.
Bitmap Speckled() {
    Bitmap bitmap = Bitmap::Blank(37, 23);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // The divisors bring each remainder into the range 0 to 1: at (3, 1) red is 10 / 10,
            // green 5 / 6, blue 1 / 2 and alpha 2 / 4.
            bitmap.SetPixel(x, y,
                            Color{(x * 7 % 11) / 10.f, (y * 5 % 7) / 6.f, ((x + y) % 3) / 2.f, ((x ^ y) % 5) / 4.f});
        }
    }
    return bitmap;
}

// The levels that the GPU should be given: the picture weighted by its alpha, then its means of 2 x 2 pixels, odd rows
// and columns dropped.
std::vector<Bitmap> MakeLevels(const Bitmap& bitmap) {
    std::vector<Bitmap> levels{bitmap};
    for (uint8_t* pixel = levels[0].pixels.data(); pixel < levels[0].pixels.data() + bitmap.pixels.size(); pixel += 4) {
        // Weighted before the means are taken, or the colour of see-through pixels would bleed
        // into the smaller levels. Adding 127 rounds to the nearest: 200 at alpha 64 gives 12927 /
        // 255 = 50.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    for (int level = 1; level <= 2; ++level) {
        const Bitmap& larger = levels.back();
        // The division drops the remainder: 37 x 23 becomes 18 x 11, and then 9 x 5.
        Bitmap smaller = Bitmap::Blank(larger.width / 2, larger.height / 2);
        for (size_t i = 0; i < smaller.pixels.size(); ++i) {
            // Byte i belongs to pixel i / 4 and channel i % 4. In the level 18 wide, byte 5 is the
            // green of pixel (1, 0), whose block of four starts at byte 2 * 4 + 1 = 9 of the
            // larger level.
            const size_t x = i / 4 % smaller.width, y = i / 4 / smaller.width,
                         at = (2 * y * larger.width + 2 * x) * 4 + i % 4;
            const size_t above = at + larger.width * 4;
            smaller.pixels[i] = static_cast<uint8_t>(
                (larger.pixels[at] + larger.pixels[at + 4] + larger.pixels[above] + larger.pixels[above + 4] + 2) / 4);
        }
        // Comes last in the round, since the vector may move its bitmaps as it grows, and larger
        // refers to one of them.
        levels.push_back(std::move(smaller));
    }
    return levels;
}

// Whether the screen shows the level pixel for pixel with its bottom left there, on black.
testing::AssertionResult ShowsLevel(const Bitmap& screen, const Bitmap& level, int left, int bottom) {
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // The level's colours are already weighted by alpha, which is just what drawing them
            // over black shows, so its alpha is left out of the comparison and the screen has to
            // be opaque.
            const Color pixel = level.GetPixel(x, y);
            const Color shown = screen.GetPixel(left + x, bottom + y);
            if (glm::distance(shown.ToVector(), Color{pixel.r, pixel.g, pixel.b}.ToVector()) >= 0.03f) {
                return testing::AssertionFailure() << level.width << " wide, at " << left << ": " << x << " " << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(DrawingTest, PicturesReachTheGpuRowByRowWithTheirSmallerLevels) {
    const Bitmap bitmap = Speckled();
    const std::string file = bitmap.EncodePng();
    Bitmap rows = Bitmap::Blank(bitmap.width, bitmap.height);
    // PNG stores the top row first while bitmaps begin with the bottom one, so the rows arrive
    // from 22 down to 0, and each is copied to its own place.
    int lastRow = bitmap.height;
    EXPECT_TRUE(Bitmap::ReadPngRows(file, bitmap.width, bitmap.height, [&](int y, std::span<uint8_t> row) {
        EXPECT_EQ(y, --lastRow);
        std::ranges::copy(row, rows.pixels.begin() + static_cast<ptrdiff_t>(y) * bitmap.width * 4);
    }));
    EXPECT_EQ(rows.pixels, bitmap.pixels);
    const auto ignore = [](int, std::span<uint8_t>) {};
    // Half a file, a wrong width and no picture at all must each make the read return false.
    EXPECT_FALSE(Bitmap::ReadPngRows(file.substr(0, file.size() / 2), bitmap.width, bitmap.height, ignore));
    EXPECT_FALSE(Bitmap::ReadPngRows(file, bitmap.width + 1, bitmap.height, ignore));
    EXPECT_FALSE(Bitmap::ReadPngRows("no picture", 1, 1, ignore));

    // Drawn pixel for pixel at full size and at a quarter, where the smallest level shows, a packed picture and one
    // in memory both give the picture weighted by its alpha and its means of 2 x 2 pixels, odd rows dropped.
    const auto packed = Texture::FromPackedPng(file, nullptr);
    const auto held = std::make_shared<Texture>(bitmap);
    for (const auto& texture : {packed, held}) texture->SetFilter(TextureFilter::Mipmapped);
    const std::vector<Bitmap> levels = MakeLevels(bitmap);
    AddDrawSource([packed, held](DrawList& list) {
        if (list.GetView().camera) return;
        for (const auto& [texture, left] : {std::pair(packed, 0.f), std::pair(held, 75.f)}) {
            // The large quad has the size of level 0 and the small one that of level 2, so the
            // pixels of each level fall exactly on those of the screen.
            for (const auto& [bottom, width, height] : {std::tuple(0.f, 37.f, 23.f), std::tuple(100.f, 9.f, 5.f)}) {
                const FlatVertex quad[] = {{{left, bottom, 0}, {0, 0}},
                                           {{left, bottom + height, 0}, {0, 1}},
                                           {{left + width, bottom + height, 0}, {1, 1}},
                                           {{left + width, bottom, 0}, {1, 0}}};
                list.AddQuads({.texture = texture}, quad);
            }
        }
    });
    const Bitmap screen = CaptureScreen();
    for (const int left : {0, 75}) {
        EXPECT_TRUE(ShowsLevel(screen, levels[0], left, 0));
        EXPECT_TRUE(ShowsLevel(screen, levels[2], left, 100));
    }
}

TEST(TextureDetailTest, LeavesOutTheLevelsThatTheScreenCantShow) {
    struct Case {
        int width, height;
        TextureFilter filter;
        float texturePixels, screenPixels;
        int firstLevel;
    };
    // A sprite of 1.5 pixels to a unit needs its own pixels on a 1080-pixel phone, but at 540 its second level shows.
    const Case cases[] = {{2048, 1712, TextureFilter::Mipmapped, 1.5f, 1.44f, 0},
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0.96f, 0},
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0.75f, 1},
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0.72f, 1},
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0.36f, 2},
                          // The last level stays, however small the screen.
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0.01f, 2},
                          {2, 2, TextureFilter::Mipmapped, 1.5f, 0.01f, 1},
                          {1, 1, TextureFilter::Mipmapped, 1.5f, 0.01f, 0},
                          // Where the sizes aren't known, or the texture has no smaller levels, it is kept whole.
                          {2048, 1712, TextureFilter::Mipmapped, 1.5f, 0, 0},
                          {2048, 1712, TextureFilter::Mipmapped, 0, 0.72f, 0},
                          {2048, 1712, TextureFilter::Smooth, 1.5f, 0.72f, 0}};
    // The expected level is the number of times that the texture's pixels can be halved without
    // getting coarser than the screen's: 1.5 / 0.75 = 2 allows one halving, 1.5 / 0.96 = 1.56
    // none. It stops at level 2, or earlier where the size runs out, as at 2 x 2.
    for (const Case& test : cases) {
        Texture texture(test.width, test.height);
        texture.SetFilter(test.filter);
        texture.SetPixelsPerUnit(test.texturePixels);
        EXPECT_EQ(Device::ChooseFirstLevel(texture, test.screenPixels), test.firstLevel)
            << test.width << " " << test.texturePixels << " " << test.screenPixels;
    }
}

TEST_F(DrawingTest, APageDrawnSmallGoesToTheGpuWithoutItsFinestLevelUntilItIsDrawnLarger) {
    const Bitmap bitmap = Speckled();
    const std::vector<Bitmap> levels = MakeLevels(bitmap);
    const std::string file = bitmap.EncodePng();
    const auto packed = Texture::FromPackedPng(file, nullptr);
    const auto held = std::make_shared<Texture>(bitmap);
    for (const auto& texture : {packed, held}) {
        texture->SetFilter(TextureFilter::Mipmapped);
        // Two texture pixels to a unit against one screen pixel make a ratio of 2, at which level
        // 0 can be left out. At two screen pixels the ratio is 1, and it is needed.
        texture->SetPixelsPerUnit(2);
    }
    // Drawn at one screen pixel to a canvas unit, the pictures' own pixels never show.
    struct Drawn {
        Vector2 size;
        float screenPixels;
    };
    // Shared with the draw source, which reads it anew in each frame, so the test can change what
    // is drawn between captures.
    const auto drawn = std::make_shared<Drawn>(Drawn{{18, 11}, 1});
    AddDrawSource([=](DrawList& list) {
        if (list.GetView().camera) return;
        for (const auto& [texture, left] : {std::pair(packed, 0.f), std::pair(held, 75.f)}) {
            for (const auto& [bottom, size] : {std::pair(0.f, drawn->size), std::pair(100.f, Vector2(9, 5))}) {
                const FlatVertex quad[] = {{{left, bottom, 0}, {0, 0}},
                                           {{left, bottom + size.y, 0}, {0, 1}},
                                           {{left + size.x, bottom + size.y, 0}, {1, 1}},
                                           {{left + size.x, bottom, 0}, {1, 0}}};
                list.AddQuads({.texture = texture, .pixelsPerUnit = drawn->screenPixels}, quad);
            }
        }
    });
    Bitmap screen = CaptureScreen();
    for (const int left : {0, 75}) {
        EXPECT_TRUE(ShowsLevel(screen, levels[1], left, 0));
        EXPECT_TRUE(ShowsLevel(screen, levels[2], left, 100));
    }

    // A screen twice as fine needs them whole, and gets them at the next draw.
    *drawn = {{37, 23}, 2};
    screen = CaptureScreen();
    for (const int left : {0, 75}) EXPECT_TRUE(ShowsLevel(screen, levels[0], left, 0));

    // Back on the coarse screen, they are given up once a whole frame has done without them.
    drawn->screenPixels = 1;
    screen = CaptureScreen();
    for (const int left : {0, 75}) EXPECT_TRUE(ShowsLevel(screen, levels[0], left, 0));
    // The frame above was the first that had no need of level 0, and still showed it. Now it has
    // gone, and the quad of 37 x 23 has to make do with a smaller level enlarged.
    screen = CaptureScreen();
    for (const int left : {0, 75}) EXPECT_FALSE(ShowsLevel(screen, levels[0], left, 0));
}

TEST_F(DrawingTest, AWhitePictureKeepsItsAlphaAndTakesTheColourItIsDrawnWith) {
    // Its top row is never changed, and so is not kept, yet is drawn transparent.
    const auto texture = std::make_shared<Texture>(4, 2);
    texture->SetFilter(TextureFilter::Nearest);
    texture->SetWhite(true);
    Bitmap alphas = Bitmap::Blank(4, 1);
    for (int x = 0; x < 4; ++x) alphas.SetPixel(x, 0, Color::White.WithAlpha(static_cast<float>(x) / 3));
    texture->Update(0, 0, alphas);
    AddDrawSource([texture](DrawList& list) {
        if (list.GetView().camera) return;
        const Color tint{1, 0.5f, 0.25f};
        const FlatVertex quad[] = {{{0, 0, 0}, {0, 0}, tint},
                                   {{0, 10, 0}, {0, 1}, tint},
                                   {{40, 10, 0}, {1, 1}, tint},
                                   {{40, 0, 0}, {1, 0}, tint}};
        list.AddQuads({.texture = texture}, quad);
    });
    const Bitmap screen = CaptureScreen();
    for (int x = 0; x < 4; ++x) {
        const float alpha = static_cast<float>(x) / 3;
        // Each texture pixel covers ten screen pixels across and five up. At x = 2 the alpha is 2
        // / 3, and the tint over black gives 0.667, 0.333 and 0.167.
        EXPECT_THAT(screen.GetPixel(x * 10 + 5, 2), Shows(Color{alpha, alpha * 0.5f, alpha * 0.25f})) << x;
        // Pixel (60, 8) lies outside the quad, so the upper row must look like the bare
        // background.
        EXPECT_THAT(screen.GetPixel(x * 10 + 5, 8), Shows(screen.GetPixel(60, 8))) << x;
    }
}

TEST_F(DrawingTest, APaintedPictureIsPaintedForTheGpuAndNotKept) {
    int paints = 0;
    const auto texture = std::make_shared<Texture>(2, 1, [&paints] {
        ++paints;
        Bitmap bitmap = Bitmap::Blank(2, 1);
        bitmap.SetPixel(0, 0, Color::Red);
        bitmap.SetPixel(1, 0, Color::Blue);
        return bitmap;
    });
    texture->SetFilter(TextureFilter::Nearest);
    AddDrawSource([texture](DrawList& list) {
        if (list.GetView().camera) return;
        const FlatVertex quad[] = {{{0, 0, 0}, {0, 0}, Color::White},
                                   {{0, 10, 0}, {0, 1}, Color::White},
                                   {{20, 10, 0}, {1, 1}, Color::White},
                                   {{20, 0, 0}, {1, 0}, Color::White}};
        list.AddQuads({.texture = texture}, quad);
    });
    EXPECT_THAT(CaptureScreen().GetPixel(5, 5), Shows(Color::Red));
    EXPECT_THAT(CaptureScreen().GetPixel(15, 5), Shows(Color::Blue));
    // Two frames have been drawn, yet it was painted once: the GPU has the picture, while the
    // texture keeps none. That is why CopyBitmap has to paint it again.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(texture->CopyBitmap().GetPixel(1, 0), Color::Blue);
    EXPECT_EQ(paints, 2);
    // Asked for its bitmap, it keeps one from then on.
    texture->GetBitmap();
    texture->CopyBitmap();
    EXPECT_EQ(paints, 3);
}

TEST(UnpackedAheadTest, APictureUnpackedAheadGivesTheSameRowsAndStaysPacked) {
    const Bitmap bitmap = Speckled();
    const std::string file = bitmap.EncodePng();
    const auto readAll = [&bitmap](const Texture& texture) {
        Bitmap rows = Bitmap::Blank(bitmap.width, bitmap.height);
        const bool isRead = texture.ReadRows([&](int y, std::span<uint8_t> row) {
            std::ranges::copy(row, rows.pixels.begin() + static_cast<ptrdiff_t>(y) * bitmap.width * 4);
        });
        // An empty result stands for a failed read, which is what the damaged file below has to
        // give.
        return isRead ? rows.pixels : std::vector<uint8_t>{};
    };
    // Read for the GPU, and later again from its file.
    Texture::UnpackAhead(file);
    const auto packed = Texture::FromPackedPng(file, nullptr);
    EXPECT_EQ(readAll(*packed), bitmap.pixels);
    EXPECT_EQ(readAll(*packed), bitmap.pixels);
    // A bitmap once asked for stays, however the rows are read after.
    Texture::UnpackAhead(file);
    const auto asked = Texture::FromPackedPng(file, nullptr);
    // A reference, not a copy, so reading the rows must not take this bitmap away or change it.
    const Bitmap& kept = asked->GetBitmap();
    EXPECT_EQ(readAll(*asked), bitmap.pixels);
    EXPECT_EQ(kept.pixels, bitmap.pixels);
    // A damaged file is still found damaged when it is read.
    const std::string damaged = file.substr(0, file.size() / 2);
    Texture::UnpackAhead(damaged);
    EXPECT_TRUE(readAll(*Texture::FromPackedPng(damaged, nullptr)).empty());
}

TEST(WhitePictureTest, KeepsOnlyTheAlphaOfWhatIsPastedAndGivesItBackInWhite) {
    Texture white(5, 3);
    white.SetWhite(true);
    Bitmap part = Bitmap::Blank(3, 2);
    for (int i = 0; i < 6; ++i) part.SetPixel(i % 3, i / 3, Color{0.2f, 0.4f, 0.6f}.WithAlpha((i + 1) / 6.0f));
    const auto alphaAt = [](const Bitmap& bitmap, int x, int y) {
        return bitmap.pixels[(y * bitmap.width + x) * 4 + 3];
    };
    // Inside, and hanging over the top right corner, where only what fits is kept. Only the rows up to the highest
    // changed are kept, and those above it are transparent.
    white.Update(0, 0, part);
    // Five columns of the two lowest rows; the third isn't stored until something is written to
    // it.
    EXPECT_EQ(white.GetAlphas().size(), 10u);
    EXPECT_EQ(alphaAt(white.CopyBitmap(), 4, 2), 0);
    white.Update(3, 2, part);
    const Bitmap whole = white.CopyBitmap();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The second paste starts at (3, 2), so of its 3 x 2 pixels only the first two of the
            // bottom row fit, at x = 3 and 4.
            const bool first = x < 3 && y < 2, second = x >= 3 && y == 2;
            const uint8_t expected = first ? alphaAt(part, x, y) : second ? alphaAt(part, x - 3, 0) : 0;
            EXPECT_EQ(alphaAt(whole, x, y), expected) << x << " " << y;
            EXPECT_EQ(whole.GetPixel(x, y).WithAlpha(1), Color::White) << x << " " << y;
        }
    }
    std::vector<uint8_t> rows;
    std::vector<int> order;
    ASSERT_TRUE(white.ReadRows([&](int y, std::span<uint8_t> row) {
        order.push_back(y);
        // Rows come from the top down, so each goes in front of those before it, which gives the
        // bottom-up order of a bitmap.
        rows.insert(rows.begin(), row.begin(), row.end());
    }));
    EXPECT_THAT(order, testing::ElementsAre(2, 1, 0));
    EXPECT_EQ(rows, whole.pixels);
    // Asked for its bitmap, it keeps one from then on, and goes on taking changes.
    EXPECT_EQ(white.GetBitmap().pixels, whole.pixels);
    const uint32_t version = white.GetVersion();
    white.Update(0, 0, part);
    EXPECT_EQ(white.CopyBitmap().pixels, white.GetBitmap().pixels);
    EXPECT_GT(white.GetVersion(), version);
}

// The kilobytes of the software renderer's compiler code that are mapped into the process, or nothing if the renderer
// compiles without that library.
std::optional<int> GetCompilerCodeKilobytes() {
    // The kernel lists each mapping as a header line, with its address range, rights and path,
    // followed by lines of figures that belong to it.
    std::ifstream maps("/proc/self/smaps");
    std::optional<int> kilobytes;
    bool isCompilerCode = false;
    for (std::string line; std::getline(maps, line);) {
        const std::vector<std::string> words = Base::Split(line, ' ');
        // The figures' lines have no address range, and so no dash in their first word. The flag
        // set at a header therefore holds until the next header.
        if (words.size() >= 5 && words[0].find('-') != std::string::npos) {
            // The library's code is in its executable mapping; those that hold its data are passed
            // over.
            isCompilerCode = words[1] == "r-xp" && line.find(Device::kCompilerLibrary) != std::string::npos;
        } else if (isCompilerCode && line.starts_with("Rss:")) {
            // Cuts off the 4 characters of the label and the 3 of the unit: of the 13 in "Rss:
            // 1204 kB" that leaves 6, which are trimmed to 1204. Several mappings may match, so
            // they are summed.
            kilobytes = kilobytes.value_or(0) + Base::ParseInt(Base::Trim(line.substr(4, line.size() - 7))).value_or(0);
        }
    }
    return kilobytes;
}

TEST_F(DrawingTest, LetsTheCompilersCodeGoAndCompilesAsWellAfterwards) {
    Spawn("{position: [-2, 0, 0], MeshRenderer: {mesh: Red}}");
    EXPECT_THAT(At(-2, 0), Shows(Color::Red));
    const std::optional<int> compiled = GetCompilerCodeKilobytes();
    if (!compiled) GTEST_SKIP() << "The renderer compiles without that library";

    Device::LetGoOfCompilerCode();
    // If nothing is found the second time, value_or puts the old figure in its place, and the
    // check fails rather than passing on an empty reading.
    EXPECT_LT(GetCompilerCodeKilobytes().value_or(*compiled), *compiled / 4);
    // A shader that hasn't been used before, so the compiler has to work again after its code was
    // let go. Its own value for the dye is red, so blue can only come from the material.
    Add<Shader>("Dye", "{base: Flat, properties: {_Dye: '#FF0000'}, code: 'vec4 Shade(vec4 c) { return c * _Dye; }'}");
    Add<Material>("Dyed", "{shader: Dye, _Dye: '#0000FF'}");
    Spawn("{position: [2, 0, 0], SpriteRenderer: {stamp: square, material: Dyed}}");
    EXPECT_THAT(At(2, 0), Shows(Color::Blue));
    EXPECT_THAT(At(-2, 0), Shows(Color::Red));
}

TEST_F(DrawingTest, ScreenshotsHaveSmoothEdges) {
    Spawn("{position: [0.05, 0, 0], MeshRenderer: {mesh: Red}}");
    // The box's right edge lies at x = 1.05, which is pixel 85.5, so it covers half of pixel 85.
    EXPECT_THAT(CaptureScreen().GetPixel(85, 100), Shows(Color{0.5f, 0, 0}));
}

TEST_F(DrawingTest, RunsAShadersCodeAndSurvivesOneThatIsBroken) {
    Add<Shader>("Dye", "{base: Flat, properties: {_Dye: '#FF0000'}, code: 'vec4 Shade(vec4 c) { return c * _Dye; }'}");
    Add<Shader>("Broken", "{base: Flat, code: nonsense}");
    Add<Material>("Dyed", "{shader: Dye, _Dye: '#0000FF'}");
    Add<Material>("Lost", "{shader: Broken}");
    Spawn("{position: [-2, 0, 0], SpriteRenderer: {stamp: square, material: Dyed}}");
    Spawn("{position: [2, 0, 0], SpriteRenderer: {stamp: square, material: Lost}}");
    ExpectError("doesn't compile");

    EXPECT_THAT(At(-2, 0), Shows(Color::Blue));
    EXPECT_THAT(At(2, 0), Shows(Color::Black));
    // Two frames were drawn with the broken shader, but the error must not be repeated in each.
    EXPECT_EQ(m_Log.Count("doesn't compile"), 1);
    EXPECT_FALSE(Shader::Find("Broken")->IsSupported());
    // The shader has no property _Die, so the material is refused as it is read instead of being
    // drawn with a value that does nothing.
    EXPECT_THROW(Add<Material>("Typo", "{shader: Dye, _Die: 1}"), Base::ContentError);
}

TEST_F(DrawingTest, AMeshWithDamagedTrianglesIsLoggedOnceAndNeverDrawn) {
    const std::shared_ptr<Mesh> red = Assets::Find<Mesh>("Red");
    const Mesh::Level level = red->ReadLevel(0);
    std::string bytes = red->Encode();
    // Vertices are numbered from 0, so their count is the first index that points past them.
    const auto past = static_cast<uint32_t>(level.vertices.size());
    const std::string_view indices(reinterpret_cast<const char*>(level.indices.data()), level.indices.size() * 4);
    // Finds the indices of level 0 by their bytes in the encoded mesh, which works as long as they
    // are stored there as plain 32-bit values. If they weren't found, replace would throw.
    bytes.replace(bytes.find(indices), 4, reinterpret_cast<const char*>(&past), 4);
    Assets::Add("Broken", Mesh::Decode(std::move(bytes)));
    Spawn("{position: [-2, 0, 0], MeshRenderer: {mesh: Red}}");
    Spawn("{position: [2, 0, 0], MeshRenderer: {mesh: Broken}}");
    ExpectError("Broken: The mesh is damaged");

    EXPECT_THAT(At(-2, 0), Shows(Color::Red));
    EXPECT_THAT(At(2, 0), Shows(Color::Black));
    EXPECT_EQ(m_Log.Count("damaged"), 1);
}

// They read their bytes where they lie rather than copying them, and keep them alive for as long as they live.
TEST_F(DrawingTest, MeshesPicturesFontsAndSoundsHoldTheBytesTheyReadAfterTheirBundleHasGone) {
    const Bitmap bitmap = Speckled();
    const std::string mesh = Assets::Find<Mesh>("Red")->Encode(), picture = bitmap.EncodePng();
    const std::string sheet = SpriteAtlas::Encode({picture}, {{"all", 0, {Rect(0, 0, 37, 23)}}});
    const auto packed = [](const char* bundle, const char* name) {
        return std::string(AssetLibrary::Get().GetPacked().at(bundle)->Find(name)->bytes);
    };
    const std::string font = packed("assets/Assets/fonts/fonts.bundle", "font_text");
    const std::string sound = packed("assets/Assets/audio/audio.bundle", "click");
    const BundleFile::Entry entries[] = {{"Box", Mesh::kKind, "Box", mesh},
                                         {"Picture", Texture::kKind, "Picture", picture},
                                         {"Sheet", SpriteAtlas::kKind, "Sheet", sheet},
                                         {"Face", Font::kKind, "Face", font},
                                         {"Click", AudioClip::kKind, "Click", sound}};
    for (const BundleFile::Entry& entry : entries) {
        // Each asset gets a bundle to itself, so that no other asset can keep its bytes alive.
        auto bytes = std::make_shared<const std::string>(BundleFile::Encode({&entry, 1}));
        const std::weak_ptr<const std::string> held = bytes;
        std::shared_ptr<BundleFile> file = BundleFile::Decode(*bytes, bytes);
        bytes.reset();
        std::shared_ptr<Asset> asset = AssetLibrary::Get().Decode(file->GetEntries().begin()->second);
        file.reset();
        // The test's own pointer and the bundle file have been let go, so now only the asset can
        // be holding the bytes.
        ASSERT_FALSE(held.expired()) << entry.name;

        // The pointers made by these casts end with the if, before the asset is reset. One that
        // outlived it would keep the bytes and fail the last check.
        if (const auto box = std::dynamic_pointer_cast<Mesh>(asset)) {
            EXPECT_EQ(box->ReadLevel(0).indices, Assets::Find<Mesh>("Red")->ReadLevel(0).indices);
        } else if (const auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
            EXPECT_EQ(texture->CopyBitmap().pixels, bitmap.pixels);
        } else if (const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset)) {
            EXPECT_EQ(atlas->Find("all")->GetTexture()->CopyBitmap().pixels, bitmap.pixels);
        } else if (const auto face = std::dynamic_pointer_cast<Font>(asset)) {
            EXPECT_GT(face->Render(face->Find('W').glyph, 40, 0).coverage.size(), 400u);
        } else {
            const auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
            EXPECT_EQ(clip->Decode(), AudioClip(sound).Decode());
        }
        asset.reset();
        EXPECT_TRUE(held.expired()) << entry.name;
    }
}

// The packer has no GPU, so this is where a mistake in a shader's code shows.
TEST_F(DrawingTest, EveryShaderOfThePackageCompiles) {
    for (const std::string& name : Assets::List(Shader::kKind)) {
        const std::shared_ptr<Shader> shader = Shader::Find(name);
        const bool lit = shader->GetFamily() == Shader::Family::Lit;
        Spawn(lit ? "MeshRenderer: {mesh: Red}" : "SpriteRenderer: {stamp: disc}")
            ->GetComponent<Renderer>()
            ->SetSharedMaterial(std::make_shared<Material>(shader));
    }
    // One frame draws them all. There is no comparison here: a shader that doesn't compile logs an
    // error, and this test announces none with ExpectError.
    m_App.Step(true);
}

using ShowcaseTest = Testing::EngineTest;

TEST_F(ShowcaseTest, FortyCharactersStayWithinTheBudget) {
    ASSERT_TRUE(Scenes::Load("Showcase"));
    Wait(1);
    m_App.Step(true);
    // More than none, because an empty scene would otherwise pass as well.
    EXPECT_THAT(GetDrawStats().calls, testing::AllOf(testing::Gt(0), testing::Le(100)));
    EXPECT_LE(GetDrawStats().triangles, 40000);
}

TEST(UncoveredTest, OnlyBandsRightAcrossTheViewAreLeftOut) {
    const Vector2 size(100, 200);
    const Rect bottom{0, 0, 100, 30}, onBottom{-5, 30, 110, 10}, top{0, 180, 100, 20}, narrow{10, 40, 80, 100};
    const struct {
        // A cover counts if it spans the whole width and touches the top or bottom, or a band that
        // does: bottom ends at 30, onBottom goes on to 40 and top begins at 180, which leaves a
        // height of 140. No value means that nothing can be left out, while a height of 0 means
        // that the whole view is covered.
        std::vector<Rect> covers;
        std::optional<Rect> expected;
    } cases[] = {
        {{}, std::nullopt},
        {{narrow}, std::nullopt},
        {{Rect{0, 10, 100, 20}}, std::nullopt},  // It doesn't reach the bottom.
        {{bottom}, Rect{0, 30, 100, 170}},
        {{onBottom, top, bottom}, Rect{0, 40, 100, 140}},  // Bands made of several, in any order.
        {{bottom, narrow}, Rect{0, 30, 100, 170}},
        {{Rect{0, 0, 100, 120}, Rect{0, 100, 100, 100}}, Rect{0, 200, 100, 0}},  // Nothing is left.
    };
    for (const auto& [covers, expected] : cases) {
        EXPECT_EQ(FindUncovered(size, covers), expected) << covers.size();
    }
}

}  // namespace
}  // namespace Engine
