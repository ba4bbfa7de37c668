/*
 * Builds widgets from inline YAML, runs them for a set time and compares positions, angles, scales
 * and texts with values worked out by hand. Make shows the YAML and hands back the component under
 * test, and TextOf and TiltOf read what a player would see. Screen positions assume a screen 540
 * pixels wide and 960 high, and timed checks assume that Wait advances the same clock the
 * animations use.
 */
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pellam/ui/layout/ModelShow3D.h"
#include "pellam/ui/layout/Placement.h"
#include "pellam/ui/layout/TweenHelper.h"
#include "pellam/ui/widgets/BubbleAnim.h"
#include "pellam/ui/widgets/GraphicEffects.h"
#include "pellam/ui/widgets/MotionWidgets.h"
#include "pellam/ui/widgets/PopupMenus.h"
#include "pellam/ui/widgets/ValueWidgets.h"
#include "pellam/ui/world/WorldUI.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;

namespace {

class Widgets : public Testing::PanelTest {
protected:
    // The component is looked up on the root of the YAML, so T has to be declared there and not on
    // a child.
    template <class T>
    Handle<T> Make(const std::string& yaml) {
        return Show(yaml)->GetComponent<T>();
    }
    static std::string TextOf(Handle<Engine::Component> widget) { return *Engine::FindShownText(widget->Object()); }
    // Takes the angle as a difference from 0, because the checks compare it with small tilts and a
    // swing may end on either side of upright.
    static float TiltOf(Handle<SceneObject> object) { return Engine::DeltaAngle(0, object->GetLocalEuler().z); }
};

TEST_F(Widgets, WorldUIFollowsItsObjectWhileThatIsNearTheScreen) {
    const auto camera = Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {}}")->GetComponent<Engine::Camera>();
    const auto target = Spawn("position: [1, 2, 0]");
    const auto marker =
        Make<WorldUIBindTransform>("{UIRect: {}, WorldUIBindTransform: {m_TargetUI: ., m_UIOffset: [0, 50, 0]}}");
    marker->SetFollowTransform(target);
    Step(3);
    // The offset is given in UI units: 50 units at a scale of 540 / 750 are 36 pixels above the
    // target.
    const Vector2 expected = Vector2(camera->WorldToScreen(target->GetPosition())) + Vector2(0, 50 * 540.f / 750);
    EXPECT_LT(glm::distance(ScreenPointOf(marker->GetObject()), expected), 0.1f);

    // A viewport x of 1.21 lies well past the right edge at 1, so the marker is expected to stay
    // where it was.
    target->SetPosition(camera->ViewportToWorld({1.21f, 0.5f, 10}));
    Step();
    EXPECT_LT(glm::distance(ScreenPointOf(marker->GetObject()), expected), 0.1f);
    // A dirty marker catches up even with a target that far out: 1.21 * 540 puts it at x = 653.4.
    marker->SetDirty();
    Step();
    EXPECT_NEAR(ScreenPointOf(marker->GetObject()).x, 1.21f * 540, 0.1f);
    // The marker still holds its target here, so the last step checks that it copes with a
    // destroyed one.
    Engine::DestroyNow(target);
    Step();
}

TEST_F(Widgets, PlacementHelpers) {
    const auto adjuster =
        Make<PositionAdjuster>("{PositionAdjuster: {m_Root: Box}, children: [{name: Box, UIRect: {size: 200}}]}");
    const auto box = adjuster->Object().Find("Box")->GetComponent<Engine::UIRect>();
    // AdjustPosition takes no point, so the tap comes first to put the pointer in place. The box
    // is 200 units or 144 pixels wide: at x = 500 it would cross the right edge and hangs to the
    // left with pivot 1, at x = 40 it fits to the right with pivot 0.
    for (const auto& [pointer, pivot] : {std::pair<Vector2, Vector2>{{500, 900}, {1, 1}}, {{40, 900}, {0, 1}}}) {
        Tap(pointer);
        adjuster->AdjustPosition();
        EXPECT_EQ(box->GetPivot(), pivot);
    }

    // The reference shape is 720 / 1280 = 0.5625 and its size 6.4. A screen of that shape or wider
    // keeps 6.4, while 360 / 960 = 0.375 is narrower and needs 6.4 * 0.5625 / 0.375 = 9.6 to show
    // the same width.
    for (const auto& [width, size] : {std::pair{540, 6.4f}, {720, 6.4f}, {360, 9.6f}}) {
        m_App.Resize(width, 960);
        EXPECT_FLOAT_EQ(Spawn("{Camera: {}, CameraSizeAdjuster: {m_ReferenceResolution: [720, 1280]}}")
                            ->GetComponent<Engine::Camera>()
                            ->GetOrthographicSize(),
                        size);
    }

    // One Update has to catch up on the whole way from 10 to 22: with a step of 5 the marks 10, 15
    // and 20 are passed, which makes three firings. A step of 0 never gets further and must end
    // after one instead of looping.
    for (const auto& [step, firings] : {std::pair{5.f, 3}, {0.f, 1}}) {
        int fired = 0;
        PositionTrigger trigger;
        trigger.Init(
            {10, 0, 0}, [] { return Vector3(22, 0, 0); }, [&] { return ++fired, step; }, PositionTrigger::DirMode::X);
        trigger.Update();
        EXPECT_EQ(fired, firings);
    }
}

TEST_F(Widgets, AModelShowTakesItsCameraAwayAndDestroysIt) {
    const auto show = Make<ModelShow3D>(
        "{RawImage: {}, ModelShow3D: {m_Image: ., m_Camera: Rig, m_Config: {m_Size: [64, 32]}}, children: [{name: Rig, "
        "Camera: {}}]}");
    const auto rig = show->cameraRoot();
    EXPECT_EQ(rig->GetPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(show->GetComponent<Engine::RawImage>()->GetTexture()->GetSize(), Vector2(64, 32));
    Engine::Destroy(show->GetObject());
    Step(2);
    EXPECT_FALSE(rig);
}

TEST_F(Widgets, TypingKeepsCharactersWholeAndAutoDisableRestartsWithEachActivation) {
    const auto label = Make<Engine::Text>("{Text: {}, AutoDisableBehaviour: {m_DelayTime: 0.5}}");
    // In UTF-8 the first character takes two bytes and the second three, so typing by bytes would
    // cut one apart. Two intervals of 0.1 seconds must show two whole characters.
    TweenHelper::DoText(label, "é的x", 0.1f);
    Wait(0.2);
    EXPECT_EQ(label->GetText(), "é的");
    label->Object().SetActive(false);
    label->Object().SetActive(true);
    // Since the label was first shown 0.6 seconds have passed, more than the delay of 0.5, but
    // only 0.4 since it was activated again, so it must still be on.
    Wait(0.4);
    EXPECT_TRUE(label->Object().IsActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(label->Object().IsActiveSelf());
}

TEST_F(Widgets, ActivatingAgainAddsNeitherASpinNorATilt) {
    const auto spinner = Show("RotateForever: {m_Duration: 4}");
    const auto sign = Make<CircleRotateAnim>("CircleRotateAnim: {m_Target: ., m_RotateSpeed: 90, m_DecalFactor: 30}");
    sign->StartAction();
    Wait(0.5);
    // Half a second at 90 degrees per second is a phase of 45 degrees, so the tilt is 30 *
    // sin(45°), about 21.2.
    EXPECT_NEAR(TiltOf(sign->GetObject()), 30 * std::sin(Engine::kPi / 4), 1);
    for (const auto& object : {spinner, sign->GetObject()}) {
        object->SetActive(false);
        object->SetActive(true);
    }
    bool finished = false;
    sign->OnFinish = [&] { finished = true; };
    sign->StartAction();
    Wait(1);
    // A turn in 4 seconds is 90 degrees per second: 45 before the restart and 90 after it make
    // 135. A second spin running on top would give 225.
    EXPECT_NEAR(TiltOf(spinner), 135, 3);
    Wait(1);
    EXPECT_TRUE(finished);
    // The restart happened at a tilt of about 21, which must not become the new rest position.
    EXPECT_NEAR(TiltOf(sign->GetObject()), 0, 1);
}

TEST_F(Widgets, FlipsTurnBackAndRegisteredTweensReplaceEachOther) {
    const auto card =
        Make<FlipAnim>("{FlipAnim: {m_FrontPage: Front, m_BackPage: Back}, children: [{name: Front}, {name: Back}]}");
    // The first flip hides the front and the second brings it back. The scales are compared
    // exactly, so each flip must land on its end values and not just near them.
    for (const float front : {0.f, 1.f}) {
        card->FlipPage();
        Wait(0.7);
        EXPECT_EQ(card->Object().Find("Front")->GetLocalScale().x, front);
        EXPECT_EQ(card->Object().Find("Back")->GetLocalScale().x, 1 - front);
    }
    const auto object = card->GetObject();
    const auto wobble =
        BubbleAnim::playTweenToTarget(object, BubbleAnim::PlayBubbleAction(object, 1, 4, 1), "idle", false);
    Wait(0.125);
    EXPECT_NEAR(object->GetLocalScale().x, 1.087f, 0.005f);
    // A delay changes no scale, so the return to 1 has to come from ending the wobble and not from
    // the tween that replaces it.
    BubbleAnim::playTweenToTarget(object, TweenHelper::DoDelay(1), "idle", true);
    EXPECT_FALSE(wobble.IsActive());
    EXPECT_EQ(object->GetLocalScale(), Vector3(1));
}

TEST_F(Widgets, ATimeLabelCountsWholeSecondsAndReportsOnce) {
    const auto label = Make<TimeLabel>("{Text: {}, TimeLabel: {m_ZeroPretect: true}}");
    int reached = 0;
    label->OnTimeReach = [&] { ++reached; };
    label->CustomFormater = [](int seconds) { return std::to_string(seconds); };
    label->SetTime(100);
    EXPECT_EQ(TextOf(label), "99");
    // With 0.9 seconds left the whole seconds already read 0, but the callback has to wait for the
    // real end.
    Wait(99.1);
    EXPECT_EQ(std::pair(label->time(), reached), std::pair(0, 0));
    // Well past the end the label must stay at 0 and must not report again.
    Wait(3);
    EXPECT_EQ(std::pair(TextOf(label), reached), std::pair(std::string("0"), 1));
}

TEST_F(Widgets, ARollingNumberEndsOnTheNewestTarget) {
    const auto number = Make<NumberUpdateAnim>("{Text: {}, NumberUpdateAnim: {}}");
    // A frame of 1/16 second is exact in binary, so a roll of 0.25 seconds takes exactly four
    // frames and shows 25 after the first.
    const auto frame = [this] { m_App.Step(false, 0.0625); };
    number->InitLabel(0, "$");
    number->SetTargetValue(100, 0.25f);
    frame();
    EXPECT_EQ(TextOf(number), "$25");
    // The new target equals the number on show. If the old roll went on, these three frames would
    // complete it and show $100.
    number->SetTargetValue(25, 9);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(TextOf(number), "$25");

    // The first frame passes no scaled time, and the roll must survive that. The scale is global,
    // so it is put back to 1 before the next frame.
    number->SetTargetValue(7, 0.01f);
    Engine::Time::SetScale(0);
    frame();
    Engine::Time::SetScale(1);
    frame();
    EXPECT_EQ(TextOf(number), "$7");
}

TEST_F(Widgets, ASteppedBarFillsItsImagesInTurn) {
    const auto bar = Make<MultiStepProgressBar>(
        "{UIRect: {width: 400}, MultiStepProgressBar: {m_AutoBiild: true}, children: [{name: A, UIRect: {width: 100}, "
        "Image: {}}, {name: B, UIRect: {width: 300}, Image: {}}]}");
    // Progress is shared out by width: 0.625 * 400 = 250, of which A takes its full 100 and B the
    // other 150 of 300.
    bar->SetProgress(0.625f);
    EXPECT_EQ(bar->targetImages()[0]->GetFillAmount(), 1);
    EXPECT_EQ(bar->targetImages()[1]->GetFillAmount(), 0.5f);
}

TEST_F(Widgets, APopupMenuUnfoldsTheButtonsInUse) {
    const auto menu = Make<PopupMenu>(R"(
PopupMenu: {m_ContextRoot: Items, m_ControllerButton: Toggle}
children:
  - name: Items
    children: [&item {name: Item, UIRect: {size: 80}, Button: {}, children: [{name: Text, Text: {}}]}, *item, *item]
  - {name: Toggle, UIRect: {size: 80}, Button: {}})");
    const auto items = menu->Object().Find("Items")->GetChildren();
    int chosen = 0;
    menu->AddSubButton("One", [&] { chosen = 1; });
    menu->AddSubButton("Two", [&] { chosen = 2; });
    Tap(menu->GetObject());
    Wait(1);
    // Buttons are taken from the last child upwards, so One is items[2] and Two is items[1], one
    // item height of 80 further out. The unused items[0] stays hidden.
    EXPECT_EQ(std::pair(items[2]->GetLocalPosition().y, items[1]->GetLocalPosition().y), std::pair(85.f, 165.f));
    EXPECT_FALSE(items[0]->IsActiveSelf());
    Tap(items[1]);
    EXPECT_EQ(chosen, 2);

    // Choosing an item leaves the menu unfolded, so this tap folds it. A second unfolding would
    // leave items[1] active.
    Tap(menu->GetObject());
    Wait(1);
    EXPECT_FALSE(items[1]->IsActiveSelf());
    // One of the three items is still free, so the third button fits and the fourth is refused.
    EXPECT_TRUE(menu->AddSubButton("Three", {}));
    EXPECT_FALSE(menu->AddSubButton("Four", {}));
}

TEST_F(Widgets, TemplatesMoveByThemselves) {
    const auto root = Show(R"(
children:
  - {name: Mover, position: [10, 0, 0], UIRect: {size: [40, 60]},
     PositionTweenBehaviour: {m_AutoPlayOnStart: true, m_AutoSyncStartPosition: true, m_EndPosition: [200, 100, 0]}}
  - {name: Follower, UIRect: {}, FollowTarget: {m_Target: Mover, m_Axis: [1, 0, 1]}, SizeAdjuster: {m_Target: Mover, m_Offset: 8}}
  - {name: Drawer, UIRect: {}}
  - name: Handle
    UIRect: {y: -300}
    Button: {}
    PopupAction: {m_ControlButton: ., m_PopItemArray: [{m_ContextRoot: Drawer, m_StartPos: [0, 100, 0], m_EndPos: [0, -50, 0]}]})");
    Wait(1);
    // The axis [1, 0, 1] drops y, so the follower reaches x = 200 but ignores the 100 upwards. Its
    // size is that of Mover plus 8 each way.
    EXPECT_LT(glm::distance(root->Find("Follower")->GetLocalPosition(), Vector3(200, 0, 0)), 0.01f);
    EXPECT_EQ(Engine::UIRect::Of(*root->Find("Follower")).GetSize(), Vector2(48, 68));
    EXPECT_EQ(root->Find("Drawer")->GetLocalPosition().y, 100);
    Tap(root->Find("Handle"));
    Wait(1);
    EXPECT_EQ(root->Find("Drawer")->GetLocalPosition().y, -50);
}

}  // namespace
