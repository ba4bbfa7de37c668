/*
 * Plays tweens in frames of a sixteenth of a second and reads back the object they move, after a
 * first test that checks the easing curves by themselves. MoveX and GetX reduce most of this to
 * one coordinate that can be worked out by hand, and Note adds a letter to m_Calls, so the string
 * shows both the order and the number of callbacks. Tests overlap tweens and sequences on the same
 * object, and then end, kill or retime them on the way.
 */
#include "engine/app/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorMatchers.h"

namespace Engine {
namespace {

using Testing::IsAt;

class TweenTest : public Testing::EngineTest {
protected:
    // The tween runs without anyone holding the result, so a test keeps it only to change it or to
    // ask about it later.
    Tween MoveX(float to, float seconds) { return Tweens::MoveLocal(m_Object, Axis::X, to, seconds); }
    float GetX() const { return m_Object->GetLocalPosition().x; }
    Tween::Callback Note(char letter) {
        return [this, letter] { m_Calls += letter; };
    }
    // Sixteenths of a second add up exactly.
    void Run(float seconds) {
        // A time between two frames is rounded up to a whole one: 0.7 seconds would take 12
        // frames.
        for (int i = 0; i < seconds * 16; ++i) m_App.Step(false, 1.0 / 16);
    }

    // Created while the fixture is constructed, which works because the base class is constructed
    // first.
    Handle<SceneObject> m_Object = SceneObject::Create("Object");
    std::string m_Calls;
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirKnownValues) {
    for (const auto& [name, ease] : EnumNames(Ease{})) {
        // Step jumps by its nature, so the limit on the change between neighbouring samples can't
        // hold for it.
        if (ease == Ease::Step) continue;
        for (float t = 0; t < 1; t += 0.0005f)
            ASSERT_NEAR(ApplyEase(ease, t), ApplyEase(ease, t + 0.0005f), 0.04f) << name;
    }
    // Points that tell the curves apart: OutQuint at a half is 1 - 0.5^5 = 0.96875, InOutQuad at
    // 0.75 is 1 - 2 * 0.25^2 = 0.875, and OutBack is taken near its peak, a tenth beyond the
    // target.
    const std::tuple<Ease, float, float> cases[] = {{Ease::InQuad, 0.5f, 0.25f},
                                                    {Ease::OutQuint, 0.5f, 0.96875f},
                                                    {Ease::InOutSine, 0.25f, 0.14645f},
                                                    {Ease::InOutQuad, 0.75f, 0.875f},
                                                    {Ease::OutBack, 0.58f, 1.1f},
                                                    {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
                                                    {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(ApplyEase(ease, t), value, 1e-3f) << static_cast<int>(ease);
    // The overshoot is the full 2^(-10 * 0.15) = 0.35355, so an amplitude below 1 counts as 1.
    EXPECT_NEAR(ApplyEase(Ease::OutElastic, 0.15f, {0.1f, 0.3f}), 1.35355f, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnce) {
    const Tween tween = MoveX(10, 1).SetDelay(0.5f).WhenDone(Note('d'));
    Run(0.25f);
    // Moved during the delay, so the start must be 2 and not 0: half of the way from 2 to 10 is 6.
    // The y of 3 stays, as the tween owns only the x.
    m_Object->SetLocalPosition({2, 3, 0});
    Run(0.75f);
    EXPECT_THAT(m_Object->GetLocalPosition(), IsAt(6, 3, 0));
    Run(1);
    // The tween has already ended, so completing it must not call back a second time.
    tween.Complete();
    EXPECT_EQ(GetX(), 10);
    EXPECT_EQ(m_Calls, "d");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopModes) {
    // A quarter into the second loop Restart is at 1 again, PingPong is on its way back at 4 - 1 =
    // 3, and Accumulate goes on from 4 to 5. After the last loop they rest at 4, 0 and 8.
    const std::tuple<LoopMode, float, float> cases[] = {
        {LoopMode::Restart, 1, 4}, {LoopMode::PingPong, 3, 0}, {LoopMode::Accumulate, 5, 8}};
    for (const auto& [mode, inSecondLoop, atEnd] : cases) {
        m_Object->SetLocalPosition({});
        MoveX(4, 1).SetLoops(2, mode);
        Run(1.25f);
        EXPECT_FLOAT_EQ(GetX(), inSecondLoop);
        Run(1);
        EXPECT_FLOAT_EQ(GetX(), atEnd);
    }
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsStepsAndCallsOnceInEachLoop) {
    // Then waits for the longest step before it, here the scaling of one second, so the way back
    // runs from 1 to 1.5 and a loop lasts 2 seconds. At 1.25 it is half done; at 2.25 the second
    // loop is a quarter second in, with x at 2 and the scale at 1.5.
    Tweens::MakeSequence()
        .Call(Note('a'))
        .Then(MoveX(4, 0.5f))
        .With(Tweens::Scale(m_Object, 3, 1))
        .Then(MoveX(0, 0.5f).WhenDone(Note('b')))
        .Wait(0.5f)
        .Call(Note('c'))
        .SetLoops(2)
        .WhenDone(Note('!'));
    Run(1.25f);
    EXPECT_FLOAT_EQ(GetX(), 2);
    Run(1);
    EXPECT_FLOAT_EQ(GetX(), 2);
    EXPECT_THAT(m_Object->GetLocalScale(), IsAt(1.5f, 1.5f, 1.5f));
    Run(3);
    EXPECT_EQ(m_Calls, "abcabc!");
}

TEST_F(TweenTest, AnOvershootingSequenceRepeatsNoCallAndEndsOnItsLastValue) {
    // The elastic ease swings the sequence's own time past its end and back several times, so the
    // call at the end is crossed more than once but may run only once.
    Tweens::MakeSequence().Then(MoveX(1, 0.7f)).Then(MoveX(5, 0.3f)).Call(Note('c')).SetEase(Ease::OutElastic);
    Run(1.5f);
    EXPECT_EQ(m_Calls, "c");
    EXPECT_EQ(GetX(), 5);
}

// A sequence passes over the steps that wait or are done by what it knows of their timing, which must follow changes.
TEST_F(TweenTest, AStepRetimedAfterJoiningItsSequenceFollowsItsNewTiming) {
    const Tween step = MoveX(4, 1).SetDelay(1);
    Tweens::MakeSequence().Then(step).Wait(2);
    step.SetDelay(0);
    // With the old delay the step would still be waiting here, and x would be 0.
    Run(0.5f);
    EXPECT_FLOAT_EQ(GetX(), 2);
    Run(0.5f);
    // The step is already done and the sequence is in its wait. The added loop brings the step
    // back to life, and half a second later it is halfway back.
    step.SetLoops(2, LoopMode::PingPong);
    Run(0.5f);
    EXPECT_FLOAT_EQ(GetX(), 2);
}

TEST_F(TweenTest, KillingAndCompletingByTargetReachWholeSequences) {
    const auto other = SceneObject::Create("Other");
    Tweens::MakeSequence().Then(MoveX(4, 1)).Call(Note('k'));
    Tweens::MakeSequence().Wait(1).Then(Tweens::Scale(other, 2, 1)).Call(Note('c')).SetLoops(kEndless);
    Run(0.5f);
    // The call 'k' has no target of its own but belongs to a sequence that moves the object, so it
    // dies too, and x stays at the 2 it has reached.
    Tweens::KillAll(m_Object);
    EXPECT_TRUE(Tweens::IsAnyActive(other));
    // An endless sequence can be completed as well: it goes to the end of its loop, calls 'c' once
    // and doesn't start over.
    Tweens::CompleteAll(other);
    EXPECT_THAT(other->GetLocalScale(), IsAt(2, 2, 2));
    Run(3);
    EXPECT_FLOAT_EQ(GetX(), 2);
    EXPECT_EQ(m_Calls, "c");
}

TEST_F(TweenTest, GoesOnWhileInactiveAndDiesQuietlyWithItsTarget) {
    m_Object->SetActive(false);
    const Tween tween = MoveX(4, 2).WhenDone(Note('d'));
    // The sequence destroys the target of its own last step. That ends it on the spot, so 'x' is
    // never called, and the other tween goes without its 'd'.
    Tweens::MakeSequence()
        .Wait(1)
        .Call([object = m_Object] { DestroyNow(object); })
        .Call(Note('x'))
        .Then(Tweens::Scale(m_Object, 2, 1));
    Run(0.5f);
    EXPECT_FLOAT_EQ(GetX(), 1);
    Run(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(m_Calls, "");
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    ExpectError("broken");
    Tweens::MakeSequence().Call([] { throw std::runtime_error("broken"); }).Call(Note('a'));
    // KillAll runs while the scaling is due to end in the same frame, so 'x' must not come. The
    // tween started right after it isn't touched by it and ends with 'b'.
    MoveX(1, 0.5f).WhenDone([this] {
        Tweens::KillAll(m_Object);
        MoveX(-1, 0.5f).WhenDone(Note('b'));
    });
    Tweens::Scale(m_Object, 2, 0.5f).WhenDone(Note('x'));
    Run(1.25f);
    EXPECT_EQ(GetX(), -1);
    EXPECT_EQ(m_Calls, "ab");
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTheGameStandsStill) {
    Time::SetScale(0);
    int count = 0;
    MoveX(4, 1);
    Tweens::Between({}, 0, 3, 1, [&](int value) { count = value; }).SetRealTime();
    // Real time is at 0.5625 * 3 = 1.6875 by now, so a whole number is rounded, not cut down to 1.
    Run(0.5625f);
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(count, 2);
}

TEST_F(TweenTest, RotationsTakeTheShortWayTheWholeCircleOrAddUp) {
    m_Object->SetLocalEuler({0, 350, 0});
    Tweens::RotateLocal(m_Object, {0, 10, 0}, 1);
    // The short way from 350 to 10 passes 0 at its middle. The long way would be at 180 and face
    // backwards.
    Run(0.5f);
    EXPECT_THAT(m_Object->GetForward(), IsAt(0, 0, 1));

    Tweens::KillAll(m_Object);
    m_Object->SetLocalEuler({});
    Tweens::RotateLocal(m_Object, {0, 360, 0}, 1, Turn::Unwrapped);
    // Unwrapped takes the 360 literally, and a quarter of it is 90 degrees. The short way would
    // not turn at all.
    Run(0.25f);
    EXPECT_THAT(m_Object->GetForward(), IsAt(1, 0, 0));

    Tweens::KillAll(m_Object);
    // Both add to the same object, which starts from the 90 degrees left by the stopped turn. In
    // 1.5 loops each adds 45, which makes 180.
    for (int i = 0; i < 2; ++i) Tweens::RotateBy(m_Object, {0, 30, 0}, 1).SetLoops(kEndless, LoopMode::Accumulate);
    Run(1.5f);
    EXPECT_THAT(m_Object->GetForward(), IsAt(0, 0, -1));
}

TEST_F(TweenTest, JumpsAndPunchesPeakAndSettle) {
    // Two jumps in one second last half a second each, so the first peaks at 0.25 seconds, a
    // quarter of the way along.
    Tweens::JumpLocal(m_Object, {4, 0, 0}, 2, 2, 1);
    Tweens::PunchScale(m_Object, {1, 0, 0}, 1, 4, 0);
    Run(0.125f);
    EXPECT_THAT(m_Object->GetLocalScale(), IsAt(2, 1, 1));
    Run(0.125f);
    EXPECT_THAT(m_Object->GetLocalPosition(), IsAt(1, 2, 0));
    Run(0.125f);
    EXPECT_THAT(m_Object->GetLocalScale(), IsAt(1, 1, 1));
    Run(1);
    EXPECT_THAT(m_Object->GetLocalPosition(), IsAt(4, 0, 0));
    EXPECT_THAT(m_Object->GetLocalScale(), IsAt(1, 1, 1));
}

TEST_F(TweenTest, APathPassesItsPointsAtAnEvenSpeed) {
    const Vector3 middle{4, 2, 0};
    Tweens::FollowPath(m_Object, {{0, 0, 0}, middle, {20, 0, 0}}, 4);
    float nearest = 100;
    for (int i = 0; i < 64; ++i) {
        const Vector3 before = m_Object->GetPosition();
        Run(1.0f / 16);
        // The two spans differ greatly in length, yet each frame must cover about the same
        // distance, 64 of them making up the curve of some 20.8 units.
        EXPECT_NEAR(glm::distance(before, m_Object->GetPosition()), 0.325f, 0.04f) << i;
        nearest = std::min(nearest, glm::distance(m_Object->GetPosition(), middle));
    }
    // A frame may land up to half a stride, about 0.16, from the point that the curve passes
    // through.
    EXPECT_LT(nearest, 0.18f);
    EXPECT_THAT(m_Object->GetPosition(), IsAt(20, 0, 0));
}

}  // namespace
}  // namespace Engine
