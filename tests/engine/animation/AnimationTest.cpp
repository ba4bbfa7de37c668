/*
 * Plays small clips on a small rig and checks where its arm, lamp and flash end up. Clips and
 * controllers are written as YAML and registered by name, then driven through a sampled rig, an
 * Animator or a ClipPlayer while the test steps the app by hand. Most checks read the arm's local
 * x, to which the clips add simple amounts; the lamp records the clip events that reach it. A clip
 * has to be registered before a controller, a component or another clip names it.
 */
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraShaker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Time.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorMatchers.h"
#include "tools/pack/Importer.h"

namespace Engine {
namespace {

using Testing::IsAt;

// Stands in for a component that clips can both animate, through its color, and send events to.
// Its log keeps the events in the order of their arrival, run together without separators, so
// tests use names of one letter where the order matters.
class Lamp final : public Component, public ClipEventListener {
public:
    static void Describe(Fields<Lamp>& fields) { fields.Optional("color", &Lamp::color); }

    bool OnClipEvent(std::string_view method) override {
        // Returning false leaves the event untaken, which the animation code reports as an error.
        if (method == "Unknown") return false;
        events += method;
        // The callback may destroy this very object, so no member may be touched after it.
        onEvent();
        return true;
    }

    Color color;
    std::string events;
    Base::Delegate<void()> onEvent;
};

// Holds the rig that the tests share. The arm rests at (0, 1, 0), turned by 90 degrees about y and
// at twice its size, so that a clip which replaced the rest pose instead of building on it would
// show. The flash rests inactive.
class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest() {
        // Spawn() meets the name Lamp in its text, so the type has to be known first.
        RegisterComponents<Lamp>();
        m_Rig = Spawn(R"(
            Lamp: {}
            children:
              - name: Body
                children: [{name: Arm, position: [0, 1, 0], rotation: [0, 90, 0], scale: 2}, {name: Flash, active: false}])");
        m_Arm = m_Rig->FindDescendant("Arm");
        m_Lamp = m_Rig->GetComponent<Lamp>();
    }

    template <class T = AnimationClip>
    static std::shared_ptr<T> Make(const std::string& name, std::string_view yaml) {
        // Content with a mistake throws here, before anything is registered under the name.
        const auto asset = std::make_shared<T>(Pack::ParseYaml(yaml, name));
        Assets::Add(name, asset);
        return asset;
    }

    // The clips "pose1" to "pose4" last a second and hold the arm that far along x.
    Handle<Animator> Animate(std::string_view controller) {
        // The controller looks its clips up by name when it is built, so they are registered
        // first.
        for (const std::string x : {"1", "2", "3", "4"}) Make("pose" + x, "{length: 1, Arm.move.x: " + x + "}");
        // The animator sits on Body, below the lamp, which hears its events all the same.
        const auto animator = m_Rig->Find("Body")->AddComponent<Animator>();
        animator->SetController(Make<AnimatorController>("controller", controller));
        return animator;
    }

    float GetX() const { return m_Arm->GetLocalPosition().x; }
    // Sixteenths of a second add up exactly.
    void Run(float seconds = 1.0f / 16) {
        // A length that isn't a multiple of 1/16 is rounded up to the next whole step.
        for (int i = 0; i < seconds * 16; ++i) m_App.Step(false, 1.0 / 16);
    }

    Handle<SceneObject> m_Rig;
    Handle<SceneObject> m_Arm;
    Handle<Lamp> m_Lamp;
};

TEST_F(AnimationTest, TracksAreRelativeToTheRestPoseAndGiveItBack) {
    const auto clip = Make("wave", R"(
        length: 2
        ease: Linear
        Arm.move: [0, 2 4 0]
        Body/Arm.turn.y: {0: 0, 50%: 90}
        Arm.scale.x: [1, 5 InQuad]
        Flash.active: {0: false, 0.9: true}
        .Lamp.color: ["#000000", 1 0 0]
        Tail.turn.x: 5)");
    Rig rig = SampleClip(m_Rig, clip, 1);
    // Halfway through, the move is (1, 2, 0), which is added to the rest position (0, 1, 0).
    EXPECT_THAT(m_Arm->GetLocalPosition(), IsAt(1, 3, 0));
    // The turn has reached its 90 degrees at 50% and adds them to the 90 at rest, which makes the
    // arm face backwards.
    EXPECT_THAT(m_Arm->GetForward(), IsAt(0, 0, -1));
    // InQuad at one half gives a quarter of the way from 1 to 5, which is 2. Scale multiplies, so
    // the resting 2 becomes 4 along x alone.
    EXPECT_THAT(m_Arm->GetLocalScale(), IsAt(4, 2, 2));
    EXPECT_TRUE(m_Rig->FindDescendant("Flash")->IsActiveSelf());
    EXPECT_EQ(m_Lamp->color, (Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(FindMissingParts(m_Rig, *clip), testing::ElementsAre("Tail"));

    // Without a clip the next pose hands the parts back as they were before.
    rig.SetClip(*m_Rig, nullptr);
    rig.Pose(0);
    EXPECT_THAT(m_Arm->GetLocalPosition(), IsAt(0, 1, 0));
    EXPECT_THAT(m_Arm->GetForward(), IsAt(1, 0, 0));
    EXPECT_FALSE(m_Rig->FindDescendant("Flash")->IsActiveSelf());
    m_Arm->SetLocalPosition({7, 0, 0});
    rig.Pose(0);
    // Once handed back, the arm is no longer written to, so a position set by others stays.
    EXPECT_EQ(GetX(), 7);
}

TEST_F(AnimationTest, ARigLooksForItsPartsAgainOnceTheyChange) {
    const auto clip = Make("reach", "{length: 1, Arm.move.x: 3}");
    Rig rig;
    const auto play = [&] {
        rig.SetClip(*m_Rig, clip);
        rig.Pose(0);
    };
    play();
    EXPECT_EQ(GetX(), 3);
    const Handle<SceneObject> first = SceneObject::Create("Arm", m_Rig);
    // The new arm now comes before the old one in the search, so it takes over the track and the
    // old one returns to its rest position.
    first->SetSiblingIndex(0);
    play();
    EXPECT_EQ(first->GetLocalPosition().x, 3);
    EXPECT_EQ(GetX(), 0);
    DestroyNow(first);
    play();
    EXPECT_EQ(GetX(), 3);
    // A renamed part is lost, and found again under its name.
    m_Arm->SetLocalPosition({});
    m_Arm->SetName("Wrist");
    play();
    EXPECT_EQ(GetX(), 0);
    m_Arm->SetName("Arm");
    play();
    EXPECT_EQ(GetX(), 3);
}

TEST_F(AnimationTest, LoopsCloseByThemselvesAndBorrowedTracksStretch) {
    Make("walk",
         "{length: 1, loop: true, ease: Linear, Arm.move.x: [0, 4], Arm.move.y: 9, Arm.move.z: {0.25: 2, 0.75: 0}}");
    Rig rig = SampleClip(m_Rig, Make("stroll", "{from: walk, length: 4, Arm.move.y: 1}"), 3);
    // Stroll takes walk's tracks stretched from 1 second to 4, so 3 seconds is 0.75 of the loop.
    // There x, which peaks at one half and runs back to 0 by itself, is 2; y is stroll's own 1
    // added to the resting 1; z is at its second key.
    EXPECT_THAT(m_Arm->GetLocalPosition(), IsAt(2, 2, 0));
    for (float seam : {0.0f, 4.0f}) {
        rig.Pose(seam);
        // At the seam z is halfway from its key at 0.75 to the one at 0.25 in the next loop, so it
        // is 1 at either end.
        EXPECT_THAT(m_Arm->GetLocalPosition(), IsAt(0, 2, 1));
    }
}

TEST_F(AnimationTest, MistakesInClipsAndControllersAreRefused) {
    for (const std::string entry :
         {"lop: true", "Arm.trun: 0", "Arm.turn.w: 0", "Arm.turn: [10, 0, 0]", "Arm.turn.x: 1 2 3",
          "Arm.turn.x: [1 OutBak]", "Arm.turn.x: []", "Arm.turn.x: {2: 1}", "Arm.turn.x: {0.5: 1, 0.2: 0}",
          "Arm.Lamp.size: 1", "Arm.active: 3", "from: nothing"}) {
        // The valid length leaves the entry as the only possible cause of the error.
        EXPECT_THROW(Make("bad", "{length: 1, " + entry + "}"), Base::ContentError) << entry;
    }
    EXPECT_THROW(Make("bad", "{length: 0}"), Base::ContentError);
    for (const char* controller : {"{fade: 1}", "{Idle: nothing}", "{Idle: {when: Range=x}}", "{Idle: {clips: []}}"}) {
        EXPECT_THROW(Make<AnimatorController>("bad", controller), Base::ContentError) << controller;
    }
}

TEST_F(AnimationTest, ParametersChooseStatesAndVariantsWithACrossFade) {
    const auto animator = Animate(
        "{fade: 0.25, Idle: pose1, Run: {clip: pose4, when: Move Range=6}, Move: {clips: [pose2, pose3], by: Range}}");
    Run();
    EXPECT_EQ(GetX(), 1);
    // With Range at 5 only Move fits, and it picks pose3. At 6 Run fits as well and wins, being
    // listed before Move.
    animator->SetBool("Move", true);
    animator->SetInt("Range", 5);
    Run(0.125f);
    // Half of the 0.25 second fade from x = 1 to x = 3 has passed.
    EXPECT_FLOAT_EQ(GetX(), 2);
    Run(0.125f);
    EXPECT_FLOAT_EQ(GetX(), 3);
    animator->SetInt("Range", 6);
    Run();
    EXPECT_EQ(animator->GetStateName(), "Run");

    // Switching the rig off clears the parameters and any fade, so a single step later it stands
    // fully in Idle.
    m_Rig->SetActive(false);
    m_Rig->SetActive(true);
    Run();
    EXPECT_FALSE(animator->GetBool("Move"));
    EXPECT_EQ(GetX(), 1);
}

TEST_F(AnimationTest, FinishingAndTriggeredStatesGiveWayOnlyToOtherActions) {
    const auto animator = Animate(
        "{Idle: pose1, Attack: {clip: pose2, finish: true}, Death: pose3, Flinch: {clip: pose4, trigger: Hit}}");
    // The comma makes the steps run first; the state is read after them.
    const auto stateAfter = [&](float seconds) { return Run(seconds), animator->GetStateName(); };
    // A state that gives no condition of its own is entered by the bool that bears its name.
    animator->SetBool("Attack", true);
    Run(0.25f);
    animator->SetBool("Attack", false);
    // After 0.75 of its 1 second, Attack still plays although its bool is off; at 1.25 seconds it
    // has given way.
    EXPECT_EQ(stateAfter(0.5f), "Attack");
    EXPECT_EQ(stateAfter(0.5f), "Idle");
    animator->SetTrigger("Hit");
    EXPECT_EQ(stateAfter(0.5f), "Flinch");
    EXPECT_EQ(stateAfter(0.75f), "Idle");
    animator->SetTrigger("Hit");
    Run();
    animator->SetBool("Death", true);
    // The flinch has played for only a fraction of its second, yet Death cuts it short.
    EXPECT_EQ(stateAfter(0.125f), "Death");
}

TEST_F(AnimationTest, PlayByNameHoldsAndControllersSwap) {
    Make("slide", "{length: 2, ease: Linear, Arm.move.x: [0, 8]}");
    const auto animator = Animate("{Idle: pose1, Slide: {clip: slide, when: ''}}");
    animator->SetSpeed(0);
    EXPECT_FALSE(animator->Play("Missing"));
    // The start is a fraction of the clip: 0.25 of 2 seconds is 0.5 seconds, where x is 2. At
    // speed 0 it stays there, and Idle doesn't take over.
    EXPECT_TRUE(animator->Play("Slide", 0.25f));
    Run(1);
    EXPECT_FLOAT_EQ(GetX(), 2);
    animator->SetSpeed(2);
    Run(0.25f);
    // A quarter second at double speed adds 0.5 seconds, so the clip is at its middle.
    EXPECT_FLOAT_EQ(GetX(), 4);

    // The bool is set while the old controller, which has no such state, is still in place. The
    // new one must find it, so parameters outlive the swap.
    animator->SetBool("Fire", true);
    animator->SetController(Make<AnimatorController>("other", "{None: {}, Fire: pose3}"));
    Run();
    EXPECT_EQ(GetX(), 3);
}

TEST_F(AnimationTest, RunnersAtRestLeaveThePoseAloneAndWakeWhenAsked) {
    const auto animator =
        Animate("{fade: 0, Idle: pose1, Move: {clip: pose2, when: Move}, Flinch: {clip: pose4, trigger: Hit}}");
    Run(2);
    // The clip ended after 1 second and the animator has nothing left to change, so it must not
    // overwrite this position.
    m_Arm->SetLocalPosition({7, 1, 0});
    Run();
    EXPECT_EQ(GetX(), 7);
    animator->SetTrigger("Hit");
    Run();
    EXPECT_EQ(animator->GetStateName(), "Flinch");
    EXPECT_EQ(GetX(), 4);
    Run(2);
    // The flinch is over and the animator is at rest again; a changed bool has to wake it as the
    // trigger did.
    animator->SetBool("Move", true);
    Run();
    EXPECT_EQ(GetX(), 2);

    const auto player = m_Rig->AddComponent<ClipPlayer>();
    player->AddClip(Make("Door:open", "{length: 1, ease: Linear, Arm.move.x: [0, 4]}"));
    // Two runners would both write the arm, so the animator stops before the player starts.
    animator->SetEnabled(false);
    // The part of the clip's name after the colon is enough to find it.
    player->Play("open");
    Run(2);
    EXPECT_FALSE(player->IsPlaying());
    player->SetSpeed(0);
    player->PlayFrom("open", 0.25f);
    Run();
    EXPECT_FLOAT_EQ(GetX(), 3);
    player->SetSpeed(1);
    Run(0.25f);
    // The clip moves by 4 a second, so a quarter second adds 1.
    EXPECT_FLOAT_EQ(GetX(), 4);
}

TEST_F(AnimationTest, EventsFireOnceInEachLoopAtAnySpeed) {
    const auto clip = Make("fire", "{length: 0.25, loop: true, events: {0: a, 0.125: b, 100%: c}}");
    const auto animator = Animate("{Fire: fire}");
    for (float speed : {1.0f, 0.3f, 4.0f, 10.0f}) {
        m_Lamp->events.clear();
        animator->SetSpeed(speed);
        animator->Play("Fire");
        Run(2);
        std::string expected;
        // Each loop has two halves of 0.125 seconds, so 2 seconds at a speed pass speed * 16 of
        // them. Odd ones bring b; even ones end a loop and begin the next, c before a. At speed 10
        // one step covers two and a half loops, and none of their events may be lost.
        for (float half = 0; half <= speed * 16; ++half) expected += half == 0 ? "a" : int(half) % 2 ? "b" : "ca";
        EXPECT_EQ(m_Lamp->events, expected) << speed;
    }
}

TEST_F(AnimationTest, SustainedFireSurvivesHavingItsEventReplacedEveryFrame) {
    const auto clip = Make("fire", "{length: 0.35, loop: true}");
    const auto animator = Animate("{Idle: pose1, Fire: fire}");
    animator->SetBool("Fire", true);
    for (int frame = 0; frame < 210; ++frame) {
        // The event is a new one in each frame, so whether it has fired can't be remembered with
        // the event itself; it has to follow from the stretch of time just played.
        clip->ClearEvents();
        clip->AddEvent(0.02f, "f");
        Step();
    }
    // 210 frames at 60 a second are 3.5 seconds, ten loops of 0.35, each with one shot.
    EXPECT_EQ(m_Lamp->events, "ffffffffff");
    clip->ClearEvents();
    Wait(1);
    EXPECT_EQ(m_Lamp->events.size(), 10u);
}

TEST_F(AnimationTest, AListenerMayDestroyTheRigAndAnUntakenEventIsAnError) {
    ExpectError("takes the clip event Unknown");
    Make("fire", "{length: 1, events: {0: Unknown, 0.01: a, 0.02: b}}");
    Animate("{Fire: fire}");
    std::string heard;
    m_Lamp->onEvent = [&] {
        // The log is copied first, because it dies with the rig on the next line.
        heard = m_Lamp->events;
        DestroyNow(m_Rig);
    };
    Run(0.25f);
    // Both a and b fall within the first step of 0.0625 seconds. After a has destroyed the rig, b
    // must not be sent.
    EXPECT_EQ(heard, "a");
}

TEST_F(AnimationTest, TheClipPlayerReportsEndsAndRestarts) {
    Make("Chest:idle", "{length: 0.5, loop: true, Arm.move.x: -1}");
    Make("Chest:open", "{length: 1, ease: Linear, Arm.move.x: [0, 4]}");
    m_Rig = Spawn(
        "{ClipPlayer: {clips: ['Chest:idle', 'Chest:open'], autoPlay: true, realTime: true}, children: [{name: Arm}]}");
    // The new rig replaces the one from the fixture, so the arm that GetX() reads has to be looked
    // up again.
    m_Arm = m_Rig->Find("Arm");
    const auto player = m_Rig->GetComponent<ClipPlayer>();
    // The player runs in real time, so a stopped game clock must not hold it up.
    Time::SetScale(0);
    EXPECT_EQ(GetX(), -1);

    int ends = 0;
    player->Play("open", false, [&] { ends += 100; });
    Run(0.5f);
    // Playing again drops the first callback, which would have added 100, and poses the arm at the
    // start at once, before any step.
    player->Play("open", false, [&] { player->Play("idle", true, [&] { ++ends; }); });
    EXPECT_EQ(GetX(), 0);
    Run(2.25f);
    // Open ends after 1 second and its callback starts idle. The 1.25 seconds left hold two full
    // loops of 0.5, and each reports its end.
    EXPECT_EQ(ends, 2);
    player->Play("Chest:open");
    Run(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(GetX(), 4);
}

// Moves the camera in the late update, as one that follows a target does: after the animation step.
class Dolly final : public Component {
public:
    static void Describe(Fields<Dolly>&) {}
    void OnLateUpdate() override {
        // Taking the target out makes the camera move once for each request.
        if (to) Object().SetPosition(*std::exchange(to, std::nullopt));
    }

    std::optional<Vector3> to;
};

TEST_F(AnimationTest, AnUnseenRigKeepsItsPartsStillAndCatchesUpBeforeItIsDrawn) {
    RegisterComponents<Dolly>();
    Make("spin",
         "{length: 1, loop: true, ease: Linear, Arm.move.x: [0, 4], Arm.turn.y: [0, 180], Flash.active: "
         "{0: false, 0.5: true}, events: {0.75: spun}}");
    Make("rest", "{length: 1, Flash.active: false, .Lamp.color: 1 1 1}");
    Make<AnimatorController>("box", "{fade: 0.5, Spin: spin, Rest: {clip: rest, when: Rest=1}}");
    const auto dolly =
        Spawn("{position: [0, 0, -10], Camera: {orthographic: true, size: 2}, Dolly: {}}")->GetComponent<Dolly>();
    // The rig stands at x = 50, far outside a view of size 2 around 0, so it is unseen until the
    // camera goes there.
    const std::string rig =
        "{position: [50, 0, 0], Animator: {controller: box, cullRadius: 1}, Lamp: {}, "
        "children: [{name: Arm, position: [0, 1, 0]}, {name: Flash, active: false}]}";
    const auto culled = Spawn(rig);
    // Its twin is posed in every frame.
    const auto posed = Spawn(Base::Replace(rig, "cullRadius: 1", "cullRadius: 0"));
    const SceneObject &arm = *culled->Find("Arm"), &twin = *posed->Find("Arm");
    const auto look = [&](float x) {
        dolly->to = Vector3(x, 0, -10);
        Run();
    };
    const auto expectAlike = [&](std::string_view when) {
        EXPECT_EQ(arm.GetLocalPosition(), twin.GetLocalPosition()) << when;
        EXPECT_EQ(arm.GetLocalRotation(), twin.GetLocalRotation()) << when;
    };

    Run(0.875f);
    // Unseen, the arm isn't moved, but the flash is switched and the event is sent on time, since
    // other code may depend on them.
    EXPECT_EQ(arm.GetLocalPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(culled->Find("Flash")->IsActiveSelf());
    EXPECT_EQ(culled->GetComponent<Lamp>()->events, "spun");
    // The camera arrives after this frame's animation step, so the pose has to be made up in the
    // same frame, before drawing.
    look(50);
    expectAlike("once it came into view");

    // A change of clip fades from the pose that the last had reached, seen or not.
    look(0);
    Run(0.5f);
    // This shows that the rig really was left behind; otherwise the comparisons would prove
    // nothing.
    EXPECT_NE(arm.GetLocalPosition(), twin.GetLocalPosition());
    for (const auto& box : {culled, posed}) box->GetComponent<Animator>()->SetBool("Rest", true);
    Run(0.25f);
    EXPECT_EQ(culled->GetComponent<Lamp>()->color, Color::White);
    look(50);
    // The fade is at 0.3125 of its 0.5 seconds, so the blend needs the right starting pose, which
    // was never shown.
    expectAlike("in the middle of a fade");
    look(0);
    Run(0.5f);
    look(50);
    expectAlike("after the fade");
    // The clip rest has no track for the arm, so the finished fade leaves it in its rest position.
    EXPECT_EQ(arm.GetLocalPosition(), Vector3(0, 1, 0));

    // One that stops while nobody sees it shows the pose that it had reached, and rests again once it is back.
    for (const auto& box : {culled, posed}) box->GetComponent<Animator>()->SetBool("Rest", false);
    look(0);
    Run(0.5f);
    for (const auto& box : {culled, posed}) box->GetComponent<Animator>()->SetEnabled(false);
    // No step runs between stopping and comparing, so stopping itself has to write the pose.
    expectAlike("once stopped");
    for (const auto& box : {culled, posed}) box->GetComponent<Animator>()->SetEnabled(true);
    Run(0.5f);
    look(50);
    expectAlike("once back");
}

TEST_F(AnimationTest, ShakesStayInBoundsAndPutTheObjectBack) {
    const auto shaker = m_Arm->AddComponent<CameraShaker>();
    const auto widest = [&](int frames) {
        float distance = 0;
        // The position is read before each step, so the one after the last step isn't measured.
        for (int i = 0; i < frames; ++i, Step()) distance = std::max(distance, std::abs(GetX()));
        return distance;
    };
    CameraShaker::GetShared()->ShakeOnce(2, 15, 0.1f, 0.4f);
    EXPECT_THAT(widest(40), testing::AllOf(testing::Gt(0.01f), testing::Le(0.1f)));
    // The comparison is exact: no trace of the offsets may stay behind, or repeated shakes would
    // make the object drift.
    EXPECT_EQ(m_Arm->GetLocalPosition(), Vector3(0, 1, 0));

    const auto shake = shaker->StartShake(2, 15, 0);
    // Without this the shake would be let go once it has faded out, and the later FadeIn() would
    // move nothing.
    shake->dropWhenStill = false;
    Wait(1);
    shake->FadeOut(0.1f);
    // Twice the fade's length, so that the shake is completely still when it is measured.
    Wait(0.2);
    EXPECT_EQ(widest(10), 0);
    shake->FadeIn(0.1f);
    EXPECT_GT(widest(30), 0.01f);
}

}  // namespace
}  // namespace Engine
