/*
 * Spawns particle systems, trails and pooled effects from short scene descriptions, moves the game
 * clock on with Wait or Step, and checks what is alive, playing or covered by the bounds
 * afterwards. The checks within a test build on one another, so the order of its calls matters.
 */
#include "engine/app/Time.h"
#include "engine/render/EffectPool.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class EffectsTest : public Testing::EngineTest {
protected:
    static Handle<ParticleSystem> Particles(const std::string& fields) {
        return Spawn("ParticleSystem: {" + fields + "}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ParticlesComeAndGoByTheirClock) {
    struct Case {
        const char* fields;
        double seconds;
        int particles;
        bool playing;
    };
    // A system counts as playing while its particles live, even past its duration: a burst with
    // lifetime 1 still plays at 0.9 s and has ended by 1.1 s. A loop of 0.5 s has burst at 0, 0.5
    // and 1 s by 1.2 s, giving 3 * 2 = 6. A rate of 10 over 1.05 s makes 10 whole particles.
    const Case cases[] = {
        {"burst: 5, delay: 0.5", 0.4, 0, true},
        {"burst: 5, delay: 0.5", 0.6, 5, true},
        {"burst: 5, duration: 0.1, lifetime: 1", 0.9, 5, true},
        {"burst: 5, duration: 0.1, lifetime: 1", 1.1, 0, false},
        {"burst: 5, autoPlay: false", 0.1, 0, false},
        {"burst: 500, most: 20", 0.1, 20, true},
        {"burst: 2, duration: 0.5, loop: true, lifetime: 9", 1.2, 6, true},
        {"rate: 10, duration: 1.05, lifetime: 9", 2, 10, true},
        {"rate: 10, loop: true, prewarm: true, lifetime: 2", 0.05, 20, true},
    };
    for (const auto& [fields, seconds, particles, playing] : cases) {
        SCOPED_TRACE(fields);
        const Handle<ParticleSystem> system = Particles(fields);
        Wait(seconds);
        // A prewarmed system starts near its steady count, 10 a second * 2 s = 20, where one
        // particle may be just born or just dead; the others must match exactly.
        EXPECT_NEAR(system->GetParticleCount(), particles, system->IsPrewarmed() ? 1 : 0);
        EXPECT_EQ(system->IsPlaying(), playing);
    }
}

TEST_F(EffectsTest, PlayStopAndClearReachTheChildren) {
    const Handle<SceneObject> effect = Spawn(R"(
ParticleSystem: {autoPlay: false, burst: 1}
children: [{name: Child, ParticleSystem: {autoPlay: false, loop: true, rate: 60, lifetime: 0.5}}])");
    const auto parent = effect->GetComponent<ParticleSystem>(),
               child = effect->Find("Child")->GetComponent<ParticleSystem>();
    parent->Play(ParticleSystem::Reach::Alone);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    Wait(0.3);
    parent->Stop();
    // Stop ends emission only, so the child plays on until its last particle, which lives 0.5 s,
    // is gone within the next wait.
    EXPECT_TRUE(child->IsPlaying());
    Wait(0.6);
    EXPECT_FALSE(child->IsPlaying());

    parent->Play();
    Wait(0.3);
    parent->Clear();
    EXPECT_EQ(child->GetParticleCount(), 0);
    // Clear leaves the looping child playing, so without this it would fill up again during the
    // wait.
    child->SetEmissionEnabled(false);
    Wait(0.3);
    EXPECT_EQ(child->GetParticleCount(), 0);
    effect->SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(EffectsTest, ABurstAppearsWhereTheEffectIsAtTheEndOfTheFrameAndWaitsWithGameTime) {
    const Handle<ParticleSystem> system =
        Particles("burst: 1, worldSpace: true, speed: 2, direction: [1, 0, 0], spread: 0");
    system->Object().SetPosition({0, 7, 0});
    Step();
    // The burst already happened at height 7, and world-space particles must not follow this move.
    // Thirty steps at speed 2 then carry the particle 1 unit along x, and the thirty at scale 0
    // add nothing.
    system->Object().SetPosition({0, -50, 0});
    Step(30);
    Time::SetScale(0);
    Step(30);
    EXPECT_LT(glm::distance(system->GetBounds().GetCenter(), Vector3(1, 7, 0)), 0.01f);
}

TEST_F(EffectsTest, ATrailCoversItsSecondsAndNeverBridgesAReuse) {
    const Handle<SceneObject> bullet = Spawn("TrailRenderer: {seconds: 0.125, width: 0}");
    const Handle<TrailRenderer> trail = bullet->GetComponent<TrailRenderer>();
    for (int frame = 1; frame <= 30; ++frame) {
        bullet->SetPosition({frame, 0, 0});
        Step();
    }
    // The trail ends at x = 30 and moves a unit a frame, so 0.125 s at 60 frames a second is 7.5
    // units. Its tail falls between two recorded points.
    EXPECT_NEAR(trail->GetBounds().min.x, 22.5f, 0.01f);

    bullet->SetActive(false);
    bullet->SetPosition({-9, 0, 0});
    bullet->SetActive(true);
    Step();
    EXPECT_EQ(trail->GetBounds().GetDiameter(), 0);
}

TEST_F(EffectsTest, ThePoolReusesCopiesUpToItsCapacity) {
    const Handle<SceneObject> original = Spawn("{active: false, ParticleSystem: {burst: 1}}");
    const Handle<SceneObject> first = EffectPool::Spawn(original, {1, 2, 3});
    EXPECT_EQ(first->GetPosition(), Vector3(1, 2, 3));
    EffectPool::Despawn(first);
    // A second Despawn must not list the copy twice, or the two spawns below could both return it.
    EffectPool::Despawn(first);
    Step();
    EXPECT_FALSE(first->IsActiveInHierarchy());

    EffectPool::SetCapacity(original, 2);
    EXPECT_EQ(EffectPool::Spawn(original), first);
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->IsPlaying());
    const Handle<SceneObject> second = EffectPool::Spawn(original);
    EXPECT_NE(second, first);
    // With both copies in use and the capacity reached, the one spawned earliest is taken back.
    EXPECT_EQ(EffectPool::Spawn(original), first);

    DestroyNow(second);
    // A copy destroyed from outside must neither be handed out nor keep its place in the count.
    EXPECT_TRUE(EffectPool::Spawn(original));
    EXPECT_EQ(EffectPool::CountCopies(original), 2);
}

}  // namespace
}  // namespace Engine
