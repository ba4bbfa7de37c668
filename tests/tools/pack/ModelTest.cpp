/*
 * Builds models from short YAML texts against a small library of colours, parts and one rig, then
 * checks the resulting meshes by measurable facts: volume, bounds, triangle count, the paint of a
 * vertex, or the message of an error. Most tests go through Make, which sets up a new library for
 * each model, so no case depends on another. Further tests cover the packed form of a mesh and its
 * levels of detail, the fingerprint of a model, and the pictures made from meshes; only the last
 * test needs a running engine.
 */
#include <sstream>

#include "tests/support/EngineTest.h"
#include "tools/pack/Importer.h"
#include "tools/pack/model/IconPainter.h"
#include "tools/pack/model/ModelLibrary.h"
#include "tools/pack/model/Preview.h"

namespace Pack {
namespace {

using Engine::Mesh;
using testing::HasSubstr;

// Post stands on the ground, 2 high unless told otherwise, and takes its red through the name
// paint. Arm hangs 2 below its bone: with ArmR at (3, 5, 0), its box is centred on (3, 3, 0). Loop
// uses itself, which is an error only once it is built, so it can stay in the library for the
// other tests.
constexpr std::string_view kParts = R"(
Post: {params: {height: 2}, colors: {paint: red}, box: [1, height, 1], on: 0, color: paint}
Arm: {rig: Rig, bone: ArmR, box: 1, at: [0, -2, 0]}
Loop: [{use: Loop}])";

ModelLibrary MakeLibrary(std::string_view palette = "{red: '#FF0000', blue: '#0000FF'}",
                         std::string_view parts = kParts) {
    // The loader ignores what it is asked for, so every rig name gives this same rig with its two
    // arm bones.
    ModelLibrary library([](const Node&) {
        return ParseYaml("children: [{name: ArmR, position: [3, 5, 0]}, {name: ArmL, position: [-3, 5, 0]}]", "rig");
    });
    const Node colors = ParseYaml(palette, "palette"), models = ParseYaml(parts, "parts");
    for (const Node& color : colors.AsMap()) library.AddColor(color);
    for (const Node& model : models.AsMap()) library.AddModel(model);
    return library;
}

std::shared_ptr<Mesh> Make(std::string_view yaml) { return MakeLibrary().Build(ParseYaml(yaml, "model")); }

size_t Triangles(const Mesh::Level& level) { return level.indices.size() / 3; }

// Comes out right only if the surface is closed and every triangle faces outward.
float Volume(const Mesh::Level& level) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. Moving the
    // corners by (1, 2, 3) changes nothing for a closed surface, but exposes a missing face: one
    // in the plane y = 0 would otherwise add 0 and go unnoticed. A surface turned inside out gives
    // a negative sum.
    float volume = 0;
    for (size_t i = 0; i < level.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return level.vertices[level.indices[i + n]].position + Vector3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelTest, ShapesAreClosedAndFaceOutward) {
    // The volumes follow from geometry. Round shapes have their corners on the circle, so a
    // cylinder 2 wide with 4 sides has a square base of area 2, and at height 3 holds 6; the cone
    // holds a third of that. The tapered box is a frustum: 2 / 3 * (4 + 1 + 2) = 4.667. Leaning
    // keeps the volume at 8, and the mirroring scale of -1 must not turn the faces inward. The
    // tube has a cross-section of 0.5 along a path of 5, which makes 2.5.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: [1, 2, 3], cell: 0.5}", 6},
        {"{box: 2, bevel: 0.3}", 7.064f},
        {"{box: 2, taper: 0.5}", 4.667f},
        {"{box: 2, lean: [1, 0], scale: [-1, 1, 1]}", 8},
        {"{box: 2, inside: true}", -8},
        {"wedge: [1, 2, 3]", 3},
        {"{cylinder: [2, 3], sides: 4, axis: x}", 6},
        {"{cone: [2, 3], sides: 4}", 2},
        {"{sphere: 2, sides: 64}", 4.17f},
        {"{dome: [2, 1, 2], sides: 64}", 2.09f},
        {"{capsule: [2, 3], sides: 64}", 7.31f},
        {"{torus: [2, 0.5], sides: 64}", 1.22f},
        {"{lathe: [[0, 0], [1, 0], [1, 2], [0, 2]], sides: 4}", 4},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], depth: 2, axis: x}", 8},
        {"{tube: [[0, 0, 0], [0, 3, 0], [0, 3, 2]], width: 1, sides: 4}", 2.5f},
    };
    for (const auto& [yaml, volume] : cases) EXPECT_NEAR(Volume(Make(yaml)->ReadLevel(0)), volume, 0.02f) << yaml;
}

TEST(ModelTest, PlacesAndCopiesEntries) {
    struct Case {
        const char* yaml;
        Vector3 min, max;
        size_t triangles;
    };
    // In the first case the scale makes the box 1 by 2 by 8, the turn stands its 8 upright, and on
    // puts its underside at y = 3, so it reaches 11. Of the four repeats, i < 3 leaves three boxes
    // with heights 1, 2 and 3, or 36 triangles. The pose swings the arm's offset from (0, -2, 0)
    // to (0, 0, 2) about its bone. Two boxes side by side lose their bottoms and the two faces
    // that touch: 24 - 4 - 4 = 16.
    const Case cases[] = {
        {"{box: [1, 2, 4], scale: [1, 1, 2], turn: [90, 0, 0], on: [1, 3, 0]}", {0.5f, 3, -1}, {1.5f, 11, 1}, 12},
        {"{box: 1, at: [2, 0, 3], mirror: xz}", {-2.5f, -0.5f, -3.5f}, {2.5f, 0.5f, 3.5f}, 48},
        {"{box: [1, i + 1, 1], on: 0, repeat: 4, step: [2, 0, 0], when: i < 3}",
         {-0.5f, 0, -0.5f},
         {4.5f, 3, 0.5f},
         36},
        {"{plane: 1, repeat: [2, 1, 3], step: [2, 0, 3]}", {-0.5f, 0, -0.5f}, {2.5f, 0, 6.5f}, 12},
        {"{box: 1, at: [0, 0, 2], ring: 4}", {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f}, 48},
        {"{use: Post, each: [[3, 0, 0], {with: {height: (1 + 2) * 2 - 1}}]}", {-0.5f, 0, -0.5f}, {3.5f, 5, 0.5f}, 24},
        {"{plane: [2, 4], axis: -x}", {0, -2, -1}, {0, 2, 1}, 2},
        {"{rig: Rig, use: Arm, mirror: x}", {-3.5f, 2.5f, -0.5f}, {3.5f, 3.5f, 0.5f}, 24},
        {"[{use: Arm, at: [1, 0, 0]}]", {3.5f, 2.5f, -0.5f}, {4.5f, 3.5f, 0.5f}, 12},
        {"[{use: Arm, pose: {ArmR: [-90, 0, 0]}}]", {2.5f, 4.5f, 1.5f}, {3.5f, 5.5f, 2.5f}, 12},
        // What can't be seen is dropped, but not what lies flush with a surface or moves with another bone.
        {"{box: 1, repeat: 2, step: [1, 0, 0], hide: bottom}", {-0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, 16},
        {"[{box: 2}, {sphere: 1}, {plane: 1, at: [0, 1, 0]}]", Vector3(-1), Vector3(1), 14},
        {"[{box: 2}, {box: 1, bone: Lid}]", Vector3(-1), Vector3(1), 24},
    };
    for (const auto& [yaml, min, max, triangles] : cases) {
        const std::shared_ptr<Mesh> mesh = Make(yaml);
        // The errors of both corners are added, so together they must stay under the tolerance.
        EXPECT_LT(glm::distance(mesh->GetBounds().min, min) + glm::distance(mesh->GetBounds().max, max), 1e-3f) << yaml;
        EXPECT_EQ(Triangles(mesh->ReadLevel(0)), triangles) << yaml;
    }
}

TEST(ModelTest, PaintsFromTheInsideOut) {
    using Bytes = std::array<uint8_t, 4>;
    // A case that leaves out glow expects zeros there, as the missing member is value-initialized.
    struct Case {
        const char* yaml;
        Bytes color, glow;  // Of the highest vertex.
    };
    // The innermost colour wins: Post's own paint beats a colour given where it is used, and only
    // redefining the name paint or red changes it. A pair of colours runs from bottom to top over
    // all the parts together. Full glow moves the colour out of color and into glow. An additive
    // surface also keeps its colour in glow, scaled by its alpha: 0.2 * 255 = 51 at the top. The
    // light of reach 4 stands 2 away and adds half its strength, 128.
    const Case cases[] = {
        {"{use: Post, color: blue}", {255, 0, 0, 255}},
        {"{use: Post, colors: {paint: blue}}", {0, 0, 255, 255}},
        {"{use: Post, colors: {red: red/blue}}", {128, 0, 128, 255}},
        {"{parts: [{box: 1}, {box: 1, at: [0, 3, 0]}], color: [red, blue]}", {0, 0, 255, 255}},
        {"{box: 1, color: red, glow: 1, gloss: 1}", {0, 0, 0, 255}, {255, 0, 0, 255}},
        {"{box: 1, color: blue, alpha: [1, 0.2], additive: true}", {0, 0, 0, 0}, {0, 0, 51, 0}},
        {"[{disc: 0.001, color: blue}, {light: 4, at: [0, 2, 0]}]", {0, 0, 255, 255}, {0, 0, 128, 0}},
    };
    for (const auto& [yaml, color, glow] : cases) {
        // Several vertices can share the top height, and the first of them is taken. The result is
        // a copy, so it outlives the temporary level.
        const Mesh::Vertex top =
            std::ranges::max(Make(yaml)->ReadLevel(0).vertices, {}, [](const auto& v) { return v.position.y; });
        EXPECT_EQ(top.color, color) << yaml;
        EXPECT_THAT(top.glow, testing::Pointwise(testing::FloatNear(1), glow)) << yaml;
    }
}

TEST(ModelTest, DarkensCreasesAndCastsShadowsAlongTheSun) {
    const std::shared_ptr<Mesh> mesh =
        Make("{sun: [1, -1, 0], parts: [{plane: 2}, {use: Post, shadow: true, hide: bottom}]}");
    const Mesh::Level level = mesh->ReadLevel(0);
    float farthestShadow = 0;
    for (size_t i = 0; i < level.indices.size(); ++i) {
        const Mesh::Vertex& vertex = level.vertices[level.indices[i]];
        // Indices before solidCount belong to solid triangles, the rest to see-through ones, here
        // the shadow. Its vertices with zero alpha are skipped, so the distance is that of the
        // visible shadow.
        if (i >= level.solidCount) {
            if (vertex.color[3] > 0) farthestShadow = std::max(farthestShadow, vertex.position.x);
        } else if (vertex.color[1] == 0) {
            // A green of 0 picks out the red post from the plane. The check works both ways: its
            // vertices at the floor must be darkened, and those above must not be.
            EXPECT_EQ(vertex.color[0] < 240, vertex.position.y == 0);
        }
    }
    // The sun moves a shadow 1 along x for each 1 of height, so the post's top edge at x = 0.5 and
    // y = 2 lands at 2.5.
    EXPECT_NEAR(farthestShadow, 2.5f, 1e-3f);
}

TEST(ModelTest, CoarserLevelsKeepTheSameChanceAndServeSmallSizes) {
    const char* yaml = "{box: 1~2, bevel: 0.1, scatter: 6, area: 9}";
    const std::shared_ptr<Mesh> mesh = Mesh::Decode(Make(yaml)->Encode());
    // The second build must make the same random choices as the first, and packing must lose
    // nothing, or the bytes differ.
    EXPECT_EQ(mesh->Encode(), Make(yaml)->Encode());
    const Mesh::Level coarse = mesh->ReadLevel(mesh->ChooseLevel(1));
    EXPECT_EQ(mesh->ChooseLevel(1000), 0u);
    EXPECT_LT(Triangles(coarse) * 3, Triangles(mesh->ReadLevel(0)));
    Engine::Bounds bounds;
    for (const Mesh::Vertex& vertex : coarse.vertices) bounds.Include(vertex.position);
    // Equal diameters show that the coarse level has its boxes in the same places; fresh random
    // choices for it would move the bounds.
    EXPECT_NEAR(bounds.GetDiameter(), mesh->GetBounds().GetDiameter(), 1e-3f);
    EXPECT_THROW(Mesh::Decode(mesh->Encode().substr(0, 200)), std::runtime_error);
}

// A mesh's packed bytes with one thing in its first level changed: a vertex's byte at `offset` past the vertices'
// start, an index, or the count of solid indices.
std::string Damaged(const Mesh& mesh, std::string_view what) {
    const Mesh::Level level = mesh.ReadLevel(0);
    std::string bytes = mesh.Encode();
    const auto place = [&](const auto& values) {
        // Finds the values by their raw bytes, so it works only while Encode stores them just as
        // they lie in memory.
        return bytes.find(
            std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof values[0]));
    };
    const auto put = [&](size_t at, uint32_t value, size_t size) {
        // Copies the first bytes of value, which are its low ones on a little-endian machine.
        bytes.replace(at, size, reinterpret_cast<const char*>(&value), size);
    };
    // Each value is the smallest that is out of range: the bone and the index are one past the
    // last, and the solid count is one triangle more than the level has. That count is expected 4
    // bytes after the end of the indices, so a change to the packed layout must be followed here.
    if (what == "bone") put(place(level.vertices) + offsetof(Mesh::Vertex, bone), mesh.GetBones().size(), 1);
    if (what == "index") put(place(level.indices), level.vertices.size(), 4);
    if (what == "solid") put(place(level.indices) + level.indices.size() * 4 + 4, level.indices.size() + 3, 4);
    return bytes;
}

TEST(ModelTest, APackedMeshReadsItsTrianglesOnlyWhenAskedAndRefusesDamagedOnesThen) {
    const std::shared_ptr<Mesh> built = Make("{box: 1~2, bevel: 0.1, scatter: 6, area: 9}");
    auto bytes = std::make_shared<const std::string>(built->Encode());
    // The weak pointer shows who keeps the bytes alive. After the reset only the mesh can hold
    // them, and it must let go of them when it is destroyed.
    const std::weak_ptr<const std::string> held = bytes;
    std::shared_ptr<Mesh> mesh = Mesh::Decode(*bytes, bytes);
    bytes.reset();
    ASSERT_FALSE(held.expired());
    for (size_t i = 0; i < built->GetLevels().size(); ++i) {
        const Mesh::Level read = mesh->ReadLevel(i), original = built->ReadLevel(i);
        EXPECT_EQ(read.indices, original.indices);
        EXPECT_EQ(read.vertices.size(), original.vertices.size());
        EXPECT_EQ(read.solidCount, mesh->GetLevels()[i].solidCount);
        EXPECT_EQ(read.indices.size(), mesh->GetLevels()[i].indexCount);
    }
    mesh.reset();
    EXPECT_TRUE(held.expired());

    // Counts that don't fit are seen at once; the triangles only once they are read.
    EXPECT_THROW(Mesh::Decode(Damaged(*built, "solid")), std::runtime_error);
    for (const char* what : {"bone", "index"}) {
        const std::shared_ptr<Mesh> damaged = Mesh::Decode(Damaged(*built, what));
        EXPECT_THROW(damaged->ReadLevel(0), std::runtime_error) << what;
        // The damage is in the first level alone, so the next one must still be readable.
        EXPECT_NO_THROW(damaged->ReadLevel(1)) << what;
    }
    Mesh::Level level = built->ReadLevel(0);
    level.indices.back() = static_cast<uint32_t>(level.vertices.size());
    // A mesh made from levels in memory checks its indices in the constructor, not at the first
    // read.
    EXPECT_THROW(Mesh(built->GetBones(), {level}), std::runtime_error);
}

TEST(ModelTest, NamesTheLineOfEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1, colour: red}", "unknown key 'colour'"},
        {"{box: 1, sphere: 1}", "one thing"},
        {"{at: 0}", "needs a shape"},
        {"{box: [1, 2]}", "expected 3 numbers"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{box: 1 / 0}", "no finite result"},
        {"{box: wide}", "unknown name 'wide'"},
        {"{box: 1, color: mauve}", "no 'mauve'"},
        {"{use: Nothing}", "no model 'Nothing'"},
        {"{use: Post, with: {width: 1}}", "no parameter 'width'"},
        {"{rig: Rig, bone: Tail, box: 1}", "no 'Tail'"},
        {"{box: 1, repeat: [99, 99, 99]}", "too many"},
    };
    for (const auto& [entry, reason] : cases) {
        EXPECT_THAT(
            [&] { Make(std::string("- {box: 1}\n- ") + entry); },
            testing::ThrowsMessage<Base::ContentError>(testing::AllOf(HasSubstr("model:2"), HasSubstr(reason))));
    }
    // Without a check for this, the build would recurse without end.
    EXPECT_THAT([] { Make("use: Loop"); }, testing::ThrowsMessage<Base::ContentError>(HasSubstr("uses itself")));
}

TEST(ModelTest, TheFingerprintFollowsWhatAModelUsesAndNothingElse) {
    // The model may pick either A or B, so its fingerprint must cover both, and also red, which B
    // reaches through red+5.
    const Node model = ParseYaml("use: A|B", "model");
    const auto print = [&](std::string_view palette, std::string_view parts) {
        return MakeLibrary(palette, parts).Fingerprint(model);
    };
    const std::string before = print("red: '#FF0000'", "{A: {box: 1}, B: {box: 1, color: red+5}}");
    EXPECT_NE(before, print("red: '#EE0000'", "{A: {box: 1}, B: {box: 1, color: red+5}}"));
    EXPECT_NE(before, print("red: '#FF0000'", "{A: {box: 2}, B: {box: 1, color: red+5}}"));
    // The unused colour and part come first, and A and B move to another line, so neither order
    // nor position may count.
    EXPECT_EQ(before,
              print("{tan: '#CCAA88', red: '#FF0000'}", "{C: {box: 3},\n A: {box: 1}, B: {box: 1, color: red+5}}"));
}

TEST(ModelTest, AnIconShowsTheFrontFittedAndOutlined) {
    const auto mesh =
        Make("{glow: 1, parts: [{box: 2, color: blue}, {plane: 0.8, axis: z, at: [0.5, 0.5, 1.01], color: red}]}");
    // The box is 2 high and gets 40 - 2 * 3 = 34 pixels, or 17 for each unit. It covers x from 13
    // to 47, with the outline from 10 to 13. The red plane's centre, half a unit up and to the
    // side, falls near (22, 28), as y counts upward. Pixel 12 is therefore outline, and 5 is
    // empty.
    const Engine::Bitmap icon = PaintIcon(*mesh, {.size = {60, 40}, .outline = 3, .view = {0, 0, 0}});
    EXPECT_GT(icon.GetPixel(22, 28).r, 0.9f);  // The model's right is on the viewer's left.
    EXPECT_GT(icon.GetPixel(38, 28).b, 0.9f);
    EXPECT_EQ(icon.GetPixel(12, 20).a, 1);
    EXPECT_LT(icon.GetPixel(12, 20).b, 0.3f);
    EXPECT_EQ(icon.GetPixel(5, 20).a, 0);
}

using PreviewTest = Testing::EngineTest;

TEST_F(PreviewTest, FilmsATemplateThroughAClip) {
    std::ostringstream report;
    const Engine::Bitmap sheet = RenderPreview(
        m_App, {.names = {"ShowcaseZombie"}, .clip = "humanoid_walk", .frames = 2, .size = {64, 64}}, report);
    // Two frames of 64 side by side. A wrong width ends the test here, before the crops rely on
    // it.
    ASSERT_EQ(sheet.width, 128);
    // The frames differ only if the clip really moves the model.
    EXPECT_NE(sheet.Crop(0, 0, 64, 64).pixels, sheet.Crop(64, 0, 64, 64).pixels);
    EXPECT_THAT(report.str(), HasSubstr("triangles"));
    EXPECT_THROW(RenderPreview(m_App, {.names = {"Nothing"}}, report), std::runtime_error);
}

}  // namespace
}  // namespace Pack
