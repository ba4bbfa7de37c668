/*
 * Runs cameras, particles, sprite animations and shakes in a bare engine scene and checks what the
 * player would see: positions, sprites, colours and emission. Each test builds its objects from a
 * short scene text, lets frames pass and compares the result with the expected state at that
 * moment. Camera tests go through the GameCamMgr singleton, so the rig has to exist before it is
 * used.
 */
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/EffectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/fx/Anim.h"
#include "game/world/fx/FrameAnim.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/fx/ParticleCtrller.h"
#include "reserve/game/fx/SustainedShake.h"
#include "tests/support/EngineTest.h"

namespace Torvane::Game {
namespace {

using FxTest = Testing::EngineTest;

// At 1080x2340 both kinds of camera are fitted by a factor of about 1.2186. An orthographic one
// grows from 5 to 6.093 and stays put; a perspective one keeps its size and backs off from z = -10
// to -12.186.
TEST_F(FxTest, TheCameraKeepsItsWidthOnATallScreen) {
    m_App.Resize(1080, 2340);
    for (const bool orthographic : {false, true}) {
        const auto rig =
            Spawn("{position: [0, 0, -10], GameCamMgr: {m_Cam: Lens}, children: [{name: Lens, Camera: {}}]}");
        const auto camera = rig->GetComponentInChildren<Engine::Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5);
        GameCamMgr::S()->AdjustCamSize();
        EXPECT_NEAR(camera->GetOrthographicSize(), orthographic ? 6.093f : 5, 1e-3);
        EXPECT_NEAR(rig->GetPosition().z, orthographic ? -10 : -12.186f, 1e-3);
        // Destroyed at once and not at the end of a frame, so that the next round's rig is the one
        // the singleton refers to.
        Engine::DestroyNow(rig);
    }
}

// A window can change shape after the scene has started; a phone's screen can't.
TEST_F(FxTest, TheCameraFitsAgainWhenTheWindowChangesShape) {
    m_App.Resize(1080, 1921);
    const auto rig = Spawn(
        "{position: [0, 0, -10], GameCamMgr: {m_Cam: Lens, m_Offset: [0, 0, 0], m_OpenFollow: true}, children: "
        "[{name: Lens, Camera: {}}]}");
    // The target starts where the rig is and the offset is zero, so following alone wouldn't move
    // the camera. Any change in z comes from the fit.
    const auto target = Spawn("{position: [0, 0, -10]}");
    GameCamMgr::S()->SetTargeter(target);
    GameCamMgr::S()->AdjustCamSize();
    // Going back to 1080x1921 must return to -10, which shows that fits don't pile up. 540x1170
    // has the same shape as 1080x2340 and so needs the same distance, whatever its pixel count.
    for (const auto& [width, height, z] :
         {std::tuple{1080, 2340, -12.186f}, {1080, 1921, -10.f}, {540, 1170, -12.186f}}) {
        m_App.Resize(width, height);
        Step(2);
        EXPECT_NEAR(rig->GetPosition().z, z, 1e-2) << width << "x" << height;
        EXPECT_NEAR(target->GetPosition().z, z, 1e-2) << "the followed target keeps the rig there";
    }
}

// The root loops, so it wouldn't end by itself. Emission is still on at 3.4 s and off at 3.6 s;
// the particles in flight then live out their time before the object is switched off and the
// callback runs once.
TEST_F(FxTest, AnEffectWindsDownAndLoopsAgainWhenItIsReused) {
    const auto effect = MakeTemplate(R"(
        ParticleCtrller: {}
        ParticleSystem: {delay: 0.5, lifetime: 2, duration: 1, rate: 10, loop: true}
        children: [{ParticleSystem: {lifetime: 1, duration: 3, rate: 10}}])");
    const auto copy = Engine::EffectPool::Spawn(effect->GetRoot());
    const auto system = copy->GetComponent<Engine::ParticleSystem>();
    int ends = 0;
    copy->GetComponent<ParticleCtrller>()->overCallback = [&ends] { ++ends; };

    Wait(3.4);
    EXPECT_TRUE(system->IsEmissionEnabled());
    Wait(0.2);
    EXPECT_FALSE(system->IsEmissionEnabled());
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(StepUntil([&] { return !copy->IsActiveInHierarchy(); }, 2.5));
    EXPECT_EQ(ends, 1);

    // Getting the same object back proves that the pool reused it. Its emission was switched off
    // when it wound down, so live particles after 2 s mean that this has been undone.
    ASSERT_EQ(Engine::EffectPool::Spawn(effect->GetRoot()), copy);
    Wait(2);
    EXPECT_TRUE(system->IsLooping() && system->GetParticleCount() > 0);
}

TEST_F(FxTest, AFinishedFrameAnimationCanBeReplayedAndThenReversed) {
    const auto object = Spawn(
        "{SpriteRenderer: {sprite: icon_coin}, SpriteRenderFrameAnim: {mSprites: [icon_coin, icon_diamond, "
        "icon_stamina]}}");
    const auto animation = object->GetComponent<FrameAnim>();
    // Reads the sprite from the renderer, so the tests check what is drawn and not what the
    // animation believes.
    const auto shown = [&] { return object->GetComponent<Engine::SpriteRenderer>()->GetSprite()->GetName(); };
    std::vector<bool> ends;
    // Set before the first wait because the animation starts without a call to Play. That first
    // run accounts for the extra entry: four endings for three calls.
    animation->cbOnSinglePlayFinished = [&ends](bool reversed) { ends.push_back(reversed); };

    Wait(1);
    EXPECT_EQ(shown(), "icon_stamina");
    for (const bool reversed : {false, false, true}) {
        animation->Play(reversed);
        Wait(1);
    }
    // A reversed run ends on the first sprite of the list.
    EXPECT_EQ(shown(), "icon_coin");
    EXPECT_THAT(ends, testing::ElementsAre(false, false, false, true));
}

TEST_F(FxTest, SceneryIsSeeThroughOnlyWhileItHidesTheTarget) {
    const auto scene = Spawn(R"(
        children:
          - {name: Hero}
          - {name: Wall, tag: CanCut, position: [0, 0, 3], BoxCollider: {}, SpriteRenderer: {sprite: icon_coin}}
          - {position: [0, 0, 6], CameraCutPiexlWithOutRole: {target: Hero}})");
    const auto wall = scene->Find("Wall")->GetComponent<Engine::Renderer>();
    // The viewer stands at z = 6 and the hero at 0, so the wall at z = 3 is right between them and
    // fades to 0.4.
    Step();
    EXPECT_EQ(wall->GetOwnMaterial()->GetColor("_Color").a, 0.4f);
    // The line of sight now passes the wall's depth at x = 4.5, well to its side. Depth writing
    // has to come back along with full opacity.
    scene->Find("Hero")->SetPosition({9, 0, 0});
    Step();
    EXPECT_EQ(wall->GetOwnMaterial()->GetColor("_Color").a, 1);
    EXPECT_EQ(wall->GetOwnMaterial()->GetInt("_ZWrite"), 1);
}

TEST_F(FxTest, AShakeCanBeResumedAndLeavesTheCameraWhereItWas) {
    const auto rig = Spawn("{GameCamMgr: {m_Cam: Lens}, children: [{name: Lens, Camera: {}, CameraShaker: {}}]}");
    // The lens starts at a local position of zero, so any other value is shake.
    const auto isShaken = [&] { return rig->Find("Lens")->GetLocalPosition() != Vector3(0); };
    // The second round is the real test: a shake that has been stopped must start again and must
    // again leave no offset behind.
    for (int round = 0; round < 2; ++round) {
        StartShakeCam(*GameCamMgr::S(), 2, 15, 0.1f);
        EXPECT_TRUE(StepUntil(isShaken, 1));
        StopShakeCam(*GameCamMgr::S(), 0.1f);
        Wait(1);
        EXPECT_FALSE(isShaken());
    }
}

TEST_F(FxTest, ADriftComesBackToWhereItBegan) {
    const auto object = Spawn("{position: [0, 2, 0]}");
    // Each leg takes 0.5 s and covers 0.4 units, so the waits land on the turning points and the
    // centre: 2.4, 2.0, 1.6, 2.0, 2.4. A full cycle takes 2 s.
    Anim::PlayPingPongMoveY(object, 0.4f, 0.5f);
    for (const float height : {2.4f, 2.0f, 1.6f, 2.0f, 2.4f}) {
        Wait(0.5);
        EXPECT_NEAR(object->GetPosition().y, height, 1e-3);
    }
}

}  // namespace
}  // namespace Torvane::Game
