/*
 * Checks how agents find their way, keep apart and come to rest, by running frames and looking at
 * where they stand. Send places an agent and gives it a destination, and Arrives steps until
 * hardly any way is left. A path isn't there at once: until it is found the remaining distance
 * reads as very large, so a new order can't pass for an arrival. The fixture's ground lies at
 * height 2 and reaches from -15 to 15 in x and z.
 */
#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorMatchers.h"

namespace Engine {
namespace {

using Testing::IsAt;

class NavigationTest : public Testing::EngineTest {
protected:
    static Handle<NavAgent> Send(Vector3 from, Vector3 to) {
        const auto agent = Spawn("{NavAgent: {speed: 2}}")->GetComponent<NavAgent>();
        // Placed before it is sent, so that its path starts from here.
        agent->Object().SetPosition(from);
        agent->SetDestination(to);
        return agent;
    }
    static Vector3 Where(Handle<NavAgent> agent) { return agent->Object().GetPosition(); }
    bool Arrives(Handle<NavAgent> agent) {
        return StepUntil([&] { return agent->GetRemainingDistance() < 0.1f; });
    }

    Handle<SceneObject> m_Ground = Spawn("{NavGround: {size: [30, 30]}, position: [0, 2, 0]}");
};

TEST_F(NavigationTest, WalksAtItsSpeedFacingTheWayAndStopsOnRequest) {
    // The second pass has no active ground, and the agent must walk just the same.
    for (bool ground : {true, false}) {
        SCOPED_TRACE(ground);
        m_Ground->SetActive(ground);
        const auto agent = Send({-5, 2, 0}, {5, 2, 0});
        EXPECT_TRUE(agent->IsPathPending());
        EXPECT_GT(agent->GetRemainingDistance(), 1000);
        Wait(2);
        EXPECT_FALSE(agent->IsPathPending());
        // The way is 10 long, and 2 seconds at speed 2 take 4 off it.
        EXPECT_NEAR(agent->GetRemainingDistance(), 6, 0.3f);
        EXPECT_THAT(agent->Object().GetForward(), IsAt(1, 0, 0, 0.1f));

        agent->SetStopped(true);
        // Half a second to come to rest, after which the position must not change at all.
        Wait(0.5);
        const Vector3 stood = Where(agent);
        Wait(1);
        EXPECT_EQ(Where(agent), stood);
        agent->SetStopped(false);
        EXPECT_TRUE(Arrives(agent));
        Wait(1);
        EXPECT_THAT(Where(agent), IsAt(5, 2, 0, 0.05f));
        // Removed, so that the second pass has no other agent standing on its destination.
        DestroyNow(agent->GetObject());
    }
}

TEST_F(NavigationTest, GoesRoundAnObstacleAndAsNearAsTheGroundAllows) {
    // Turned by 90 degrees, the obstacle covers -1 to 1 in x and -5 to 5 in z, right across the
    // straight way.
    Spawn("{NavObstacle: {size: [10, 2]}, position: [0, 2, 0], rotation: [0, 90, 0]}");
    const auto agent = Send({-5, 2, 0}, {5, 2, 0});
    Step(2);
    // The straight way is 10. Round the bare corners it is twice 6.4 plus 2, about 14.8, so this
    // shows that the path leads round.
    EXPECT_GT(agent->GetRemainingDistance(), 14.5f);
    EXPECT_TRUE(StepUntil([&] {
        // Checked in every frame, as passing through would not show in the end position. The box
        // is the obstacle with 0.1 added on each side.
        EXPECT_FALSE(std::abs(Where(agent).x) < 1.1f && std::abs(Where(agent).z) < 5.1f);
        return agent->GetRemainingDistance() < 0.1f;
    }));

    // This lies beyond the ground's edge at 15, so the agent goes to the nearest place it can
    // stand, and the remaining distance is measured to there.
    agent->SetDestination({25, 0, 0});
    EXPECT_TRUE(Arrives(agent));
    EXPECT_THAT(Where(agent), IsAt(14.5f, 2, 0, 0.4f));
}

TEST_F(NavigationTest, AgentsKeepApartAndAllReachCrowdedSlots) {
    const auto left = Send({-5, 2, -8}, {5, 2, -8});
    const auto right = Send({5, 2, -8}, {-5, 2, -8});
    float nearest = 10;
    // The two walk straight at each other, and their smallest distance over all frames is kept.
    for (int frame = 0; frame < 480; ++frame, Step())
        nearest = std::min(nearest, glm::distance(Where(left), Where(right)));
    EXPECT_GT(nearest, 0.6f);
    EXPECT_LT(left->GetRemainingDistance() + right->GetRemainingDistance(), 0.2f);

    // They set out in pairs from one spot, and each row must pass those that already stand.
    for (int row = 0; row < 4; ++row) {
        std::vector<Handle<NavAgent>> squad;
        // The first row stands at x = 0 and the next at 0.9, so each later squad, coming from x =
        // -8, has to get through the rows before it.
        for (int column = 0; column < 4; ++column)
            squad.push_back(Send({-8, 2, column % 2}, {row * 0.9f, 2, column * 0.9f}));
        for (const auto& agent : squad) EXPECT_TRUE(Arrives(agent)) << row;
    }
}

TEST_F(NavigationTest, AgentsThatDoNotPushThroughWaitBehindThoseInTheWay) {
    // Sent to the place where it stands and then stopped, so it is only in the way.
    const auto standing = Send({0, 2, 0}, {0, 2, 0});
    standing->SetStopped(true);
    std::vector<Handle<NavAgent>> all{standing};
    for (int i = 0; i < 6; ++i) {
        all.push_back(Spawn("{NavAgent: {speed: 2, pushesThrough: false}}")->GetComponent<NavAgent>());
        all.back()->Object().SetPosition({-6.0f + static_cast<float>(i % 2), 2, static_cast<float>(i) - 2.5f});
        // This is 0.4 from the one standing, nearer than agents may come to each other, so the six
        // can't all get there and have to wait.
        all.back()->SetDestination({0.4f, 2, 0});
    }
    float nearest = 10;
    for (int frame = 0; frame < 600; ++frame, Step()) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                nearest = std::min(nearest, glm::distance(Where(all[i]), Where(all[j])));
            }
        }
    }
    EXPECT_GT(nearest, 0.6f);
    // The one standing must not have been shoved aside by the others.
    EXPECT_THAT(Where(standing), IsAt(0, 2, 0));
}

TEST_F(NavigationTest, GoesOnAfterBeingMovedOrLosingItsGroundAndRestsWhenDisabled) {
    const auto agent = Send({-5, 2, 0}, {5, 2, 0});
    Wait(1);
    agent->Object().SetPosition({5, 2, 8});
    Wait(1);
    // From z = 8 a second at speed 2 leads to about 6, a little less far as the new path has to be
    // found first.
    EXPECT_THAT(Where(agent), IsAt(5, 2, 6.2f, 0.3f));
    DestroyNow(m_Ground);
    Spawn("{NavGround: {size: [20, 20]}, position: [0, 2, 0]}");
    // The destination is unchanged, so the agent must find a path on the new ground without being
    // sent again.
    EXPECT_TRUE(Arrives(agent));

    agent->SetEnabled(false);
    // Below the ground: a disabled agent must not be lifted back onto it.
    agent->Object().SetPosition({5, -1, 0});
    Wait(1);
    EXPECT_THAT(Where(agent), IsAt(5, -1, 0));
    agent->SetEnabled(true);
    // Switched on again, it has no path yet, so the distance is the very large one.
    EXPECT_GT(agent->GetRemainingDistance(), 1000);
    // With time standing still the agent gets a new destination but must not move, not even up to
    // the ground.
    Time::SetScale(0);
    agent->SetDestination({0, 2, 0});
    Wait(1);
    EXPECT_THAT(Where(agent), IsAt(5, -1, 0));
}

}  // namespace
}  // namespace Engine
