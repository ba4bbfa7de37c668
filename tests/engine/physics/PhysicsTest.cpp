/*
 * Checks ray casts and overlap queries against distances and normals that can be worked out on
 * paper. Each table case spawns one solid from YAML, queries it and destroys it again, so that no
 * case meets the solid of another. The last test keeps one small tree alive instead and changes it
 * between queries, which makes its steps depend on one another: the expected names follow from the
 * changes made above them.
 */
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorMatchers.h"

namespace Engine {
namespace {

using Testing::IsAt;
using PhysicsTest = Testing::EngineTest;

// All at the origin. The capsule's axis runs from y = -1 to 1, and the diamond's corners are 1.414 out on x and z.
constexpr const char* kSphere = "{SphereCollider: {radius: 1}}";
constexpr const char* kCapsule = "{CapsuleCollider: {radius: 1, height: 4}}";
constexpr const char* kBox = "{BoxCollider: {size: [2, 4, 6]}}";
constexpr const char* kDiamond = "{BoxCollider: {}, scale: 2, rotation: [0, 45, 0]}";

// Distances are in world units however long the direction is: the first ray has a direction of
// length 9, starts at z = -5 and meets the sphere at z = -0.8, since 0.6 * 0.6 + 0.8 * 0.8 = 1,
// hence 4.2. An empty distance means no hit, as for rays that start inside a solid or have no
// direction. The scaled sphere goes by its largest scale, so its radius is 2 and its centre lies
// at y = 2.
TEST_F(PhysicsTest, RaysMatchCasesWorkedByHand) {
    const struct {
        const char* solid;
        Vector3 origin, direction;
        std::optional<float> distance;
        Vector3 normal{};
    } cases[] = {
        {kSphere, {0.6f, 0, -5}, {0, 0, 9}, 4.2f, {0.6f, 0, -0.8f}},
        {kSphere, {1.01f, 0, -5}, kForward, {}},
        {kSphere, {0, 0, 5}, kForward, {}},
        {kSphere, {0, 0, -0.5f}, kForward, {}},
        {"{SphereCollider: {radius: 1, center: [0, 1, 0]}, scale: [1, 2, 1]}", {0, 2, -5}, kForward, 3, -kForward},
        {kCapsule, {0.6f, 0.9f, -5}, kForward, 4.2f, {0.6f, 0, -0.8f}},
        {kCapsule, {0, 1.6f, -5}, kForward, 4.2f, {0, 0.6f, -0.8f}},
        {kCapsule, {0, -5, 0}, kUp, 3, -kUp},
        {kCapsule, {0, -1.5f, 0}, kUp, {}},
        {kCapsule, {0, 2.01f, -5}, kForward, {}},
        {"{CapsuleCollider: {radius: 1, height: 4}, rotation: [0, 0, 90]}", {5, 0, 0}, -kRight, 3, kRight},
        {kBox, {0, 6, -3}, {0, -4, 3}, 5, kUp},
        {kBox, {1.01f, 0, -5}, kForward, {}},
        {kBox, {0, 0, 0}, kForward, {}},
        {kBox, {0, 0, -5}, {0, 0, 0}, {}},
        {kDiamond, {0.4142f, 0, -5}, kForward, 4, {0.7071f, 0, -0.7071f}},
    };
    for (const auto& [solid, origin, direction, distance, normal] : cases) {
        SCOPED_TRACE(solid + testing::PrintToString(origin));
        const auto object = Spawn(solid);
        const auto hit = Physics::CastRay(origin, direction);
        ASSERT_EQ(hit.has_value(), distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *distance, 1e-3f);
            EXPECT_THAT(hit->normal, IsAt(normal.x, normal.y, normal.z));
        }
        DestroyNow(object);
    }
}

// The gap is the shortest way from the segment to the solid's surface. The box's corner (1, 2)
// lies (9 - 3) / 1.4142 = 4.2426 from the slanted line x + y = 9, and the diamond's corner leaves
// 3 - 1.4142 = 1.5858. Where start and end are equal, the capsule is a sphere.
TEST_F(PhysicsTest, OverlapsBeginAtTheGapWorkedByHand) {
    const struct {
        const char* solid;
        Vector3 start, end;
        float gap;
    } cases[] = {
        {kSphere, {3, 4, 0}, {3, 4, 0}, 4},      {kSphere, {3, -5, 0}, {3, 5, 0}, 2},
        {kCapsule, {3, 5, 0}, {3, 5, 0}, 4},     {kCapsule, {-9, 0.5f, 3}, {9, 0.5f, 3}, 2},
        {kCapsule, {3, 0, 0}, {3, 50, 0}, 2},    {kCapsule, {3, 50, 0}, {3, 5, 0}, 4},
        {kCapsule, {4, 4, 0}, {-3, 28, 0}, 4},   {kBox, {4, 6, 0}, {4, 6, 0}, 5},
        {kBox, {9, 0, 0}, {-1, 10, 0}, 4.2426f}, {kDiamond, {3, -5, 0}, {3, 5, 0}, 1.5858f},
    };
    for (const auto& [solid, start, end, gap] : cases) {
        SCOPED_TRACE(solid + testing::PrintToString(start));
        const auto object = Spawn(solid);
        EXPECT_EQ(Physics::FindInCapsule(start, end, gap - 0.01f).size(), 0u);
        EXPECT_EQ(Physics::FindInCapsule(start, end, gap + 0.01f).size(), 1u);
        // A query wholly inside the solid overlaps it too, although it touches no surface.
        EXPECT_EQ(Physics::FindInSphere({}, 0.1f).size(), 1u);
        DestroyNow(object);
    }
}

TEST_F(PhysicsTest, QueriesKeepTheirOrderAndSeeChangesAtOnce) {
    const auto root = Spawn(R"(
        children:
          - {name: C, position: [0, 0, 9], SphereCollider: {}, tag: Foe}
          - {name: A, position: [0, 0, 3], BoxCollider: {}, layer: 8, tag: Wall}
          - {name: B, position: [0, 0, 6], CapsuleCollider: {}, tag: Friend})");
    const auto along = [](float reach, std::uint32_t layers = Physics::kAllLayers) {
        std::string names;
        for (const RayHit& hit : Physics::CastRayAll({}, kForward, reach, layers)) names += hit.object->GetName();
        return names;
    };
    std::string near;
    // Overlap queries answer in the order in which the colliders were enabled, not by distance: C
    // comes first although it is the farthest away.
    for (const auto& collider : Physics::FindInSphere({}, 20)) near += collider->Object().GetName();
    EXPECT_EQ(near, "CAB");
    const auto tagged = [](float radius) {
        constexpr std::string_view kTags[] = {"Friend", "Foe"};
        std::string names;
        for (const auto& collider : Physics::FindTaggedInCapsule(kTags, {}, {}, radius)) {
            names += collider->Object().GetName();
        }
        return names;
    };
    EXPECT_EQ(tagged(20), "CB");
    EXPECT_EQ(tagged(7), "B");
    // The tagged colliders are kept between queries, so every change of a tag or of what is enabled must show.
    root->Find("A")->SetTag("Foe");
    EXPECT_EQ(tagged(20), "CAB");
    EXPECT_TRUE(Physics::IsTagInSphere("Foe", {}, 3.5f));
    root->Find("A")->SetTag("Wall");
    EXPECT_FALSE(Physics::IsTagInSphere("Foe", {}, 3.5f));
    root->Find("B")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(tagged(20), "C");
    root->Find("B")->GetComponent<Collider>()->SetEnabled(true);
    root->Find("C")->GetComponent<Collider>()->SetEnabled(false);
    root->Find("C")->GetComponent<Collider>()->SetEnabled(true);
    // Enabling puts a collider at the back, so C, switched off and on last, now follows B.
    EXPECT_EQ(tagged(20), "BC");
    // The hits of a ray are sorted by distance instead.
    EXPECT_EQ(along(20), "ABC");
    EXPECT_EQ(along(8), "AB");
    EXPECT_EQ(along(20, 1 << 8), "A");

    root->SetPosition({0, 0, -2});
    // The children move along to z = 1, 4 and 7, which brings C within the reach of 8.
    EXPECT_EQ(along(8), "ABC");
    root->Find("A")->SetActive(false);
    root->Find("B")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(along(20), "C");
    DestroyNow(root);
    EXPECT_EQ(along(20), "");
}

}  // namespace
}  // namespace Engine
