/*
 * Drives buttons, scroll areas, toggles, sliders, text fields and gestures with queued input, and
 * checks who reacts. Callbacks append to one string, so a single comparison covers both which of
 * them ran and in what order. Each press, move and release takes a frame of its own. Pointer
 * positions are in screen pixels, while sizes and scroll positions are in canvas units.
 */
#include "engine/app/Time.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/UITest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PointerTest : public UITest {
protected:
    // The callbacks keep the bare pointer, so names must outlive the buttons, as string literals
    // do.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) Get<Button>(name)->clicked.Add([this, name] { m_Clicks += name; });
    }
    // Emptying the log on return keeps one tap's clicks out of the next check.
    std::string TapAndTell(std::string_view name) {
        Tap(name);
        return std::exchange(m_Clicks, "");
    }

    // Also logs toggle changes and gestures in the tests that have no clicks to count.
    std::string m_Clicks;
};

TEST_F(PointerTest, TheTopmostCanvasWithAWorkingRaycasterGetsTheTap) {
    Build(
        R"([{name: Lifted, Canvas: {ownOrder: true, order: 10}, Raycaster: {}, children: [{name: A, include: AmberButton}]},
              {name: B, include: AmberButton}, {name: Picture, Image: {}}])");
    Listen({"A", "B"});
    EXPECT_EQ(TapAndTell("A"), "A");

    // Disabling the raycaster takes it out of the pointer's search only: asked directly it still
    // finds A, and SendClick needs no raycast.
    Get<Raycaster>("Lifted")->SetEnabled(false);
    EXPECT_EQ(TapAndTell("A"), "B");
    EXPECT_THAT(Get<Raycaster>("Lifted")->Raycast(CenterOf("A")), ElementsAre(Find("A")));
    Pointer::SendClick(Find("A"));
    EXPECT_EQ(std::exchange(m_Clicks, ""), "A");

    Get<Raycaster>("Lifted")->SetEnabled(true);
    // The order changes while the canvas is inactive and must hold once it is back, which puts A
    // below B.
    Find("Lifted")->SetActive(false);
    Get<Canvas>("Lifted")->SetSortingOrder(-10);
    Find("Lifted")->SetActive(true);
    EXPECT_EQ(TapAndTell("A"), "B");
}

TEST_F(PointerTest, MasksGroupsAndLocksStopClicks) {
    // Cut lies outside its mask and Ghost doesn't block, so both taps fall through to Under.
    // Locked still blocks, so nobody gets its tap. Flat has Free's position but no area, and takes
    // nothing from it.
    Build(R"([{name: Under, UIRect: {at: fill}, Button: {}},
              {name: Mask, UIRect: {y: 400}, ClipMask: {}, children: [{name: Cut, UIRect: {x: 200}, Button: {}}]},
              {name: Ghost, UIRect: {y: 200}, Button: {}, UIGroup: {blocks: false}},
              {name: Group, UIGroup: {interactive: false}, children: [{name: Locked, UIRect: {}, Button: {}}]},
              {name: After, children: [{name: Free, UIRect: {y: -200}, Button: {}, children: [{name: Bar, include: Bar}]}]},
              {name: Flat, scale: 0, UIRect: {y: -200}, Button: {}}])");
    Listen({"Under", "Cut", "Ghost", "Locked", "Free", "Flat"});
    EXPECT_EQ(TapAndTell("Cut"), "Under");
    EXPECT_EQ(TapAndTell("Ghost"), "Under");
    EXPECT_EQ(TapAndTell("Locked"), "");
    EXPECT_EQ(TapAndTell("Free"), "Free");
    EXPECT_FALSE(IsShownOnScreen(*Find("Cut")));
    EXPECT_FALSE(IsShownOnScreen(*Find("Flat")));

    // Press and release land on different objects, so neither is clicked.
    Press(CenterOf("Free"));
    Move(CenterOf("Ghost"));
    Release();
    EXPECT_EQ(m_Clicks, "");
}

TEST_F(PointerTest, AButtonMayBeDestroyedByItsClickOrUnderTheFinger) {
    Build("[{name: A, include: AmberButton}, {name: B, include: AmberButton}]");
    Listen({"A", "B"});
    // Added after Listen's callback. With B gone, A can be pressed at the same spot below.
    Get<Button>("B")->clicked.Add([this] { DestroyNow(Find("B")); });
    EXPECT_EQ(TapAndTell("B"), "B");
    Press(CenterOf("A"));
    DestroyNow(Find("A"));
    Step();
    Release();
    EXPECT_EQ(m_Clicks, "");
}

TEST_F(PointerTest, ADragScrollsCoastsAndSpringsBackWithoutClickingWhileTimeStands) {
    Build(R"([{name: List, include: ScrollList, UIRect: {at: center, size: 500},
               set: {Content: {children: [{name: Row, UIRect: {height: 1476}, Button: {}}]}}}])");
    Listen({"Row"});
    // Scrolling must run on real time, since game time is stopped for the whole test.
    Time::SetScale(0);
    const Handle<ScrollArea> list = Get<ScrollArea>("List");
    const Vector2 center = CenterOf("List");
    EXPECT_NEAR(list->GetScrollShare().y, 1, 1e-4f);

    Press(center);
    // Six moves of 12 pixels are 72 pixels, or 72 / 0.72 = 100 units. The tolerance of 20 leaves
    // room for movement spent before the drag starts.
    for (int i = 1; i <= 6; ++i) Move(center + Vector2(0, 12 * i));
    Release();
    const float released = list->GetContent()->GetAnchoredPosition().y;
    EXPECT_NEAR(released, 100, 20);
    Wait(3);
    EXPECT_GT(list->GetContent()->GetAnchoredPosition().y, released + 200);
    EXPECT_EQ(list->GetVelocity(), Vector2(0));

    Press(center);
    Move(center - Vector2(0, 40));
    Release();
    Press(center);
    EXPECT_EQ(list->GetVelocity(), Vector2(0)) << "A finger on a row stops the list";
    // Moving 40 pixels makes this press a drag, so its release doesn't click Row.
    Move(center + Vector2(40, 0));
    Release();

    // A share of 1 is the top and 0 the end, where the content rests at y 1000. Pulling beyond it
    // makes the share negative until the list springs back.
    list->SetVerticalShare(0);
    Press(center);
    Move(center + Vector2(0, 150));
    EXPECT_LT(list->GetScrollShare().y, -0.03f);
    Release();
    Wait(2);
    EXPECT_NEAR(list->GetContent()->GetAnchoredPosition().y, 1000, 0.01f);
    EXPECT_EQ(m_Clicks, "");
    EXPECT_EQ(TapAndTell("List"), "Row");
}

TEST_F(PointerTest, OneTabOfAGroupStaysOn) {
    Build(
        "[{name: Tabs, include: Tabs, children: [{name: A, include: Tab, Toggle: {isOn: true}}, {name: B, include: "
        "Tab}]}]");
    // The callback copies the name, because the loop's string dies with each round.
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name)->changed.Add([this, name](bool on) { m_Clicks += name + (on ? "+" : "-"); });
    }
    EXPECT_EQ(TapAndTell("A"), "");
    // The old tab reports off before the new one reports on; tapping the tab that is already on
    // reports nothing.
    EXPECT_EQ(TapAndTell("B"), "A-B+");
    EXPECT_FALSE(Find("A")->Find("Lit")->IsActiveSelf());
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndRefusesNonsense) {
    Build("[{name: Volume, include: DragSlider, Slider: {max: 10, whole: true}}]");
    const Handle<Slider> slider = Get<Slider>("Volume");
    Press(CenterOf("Volume"));
    EXPECT_EQ(slider->GetValue(), 5);
    // The finger leaves the slider downwards, yet the drag goes on and x alone sets the value.
    Move({530, 0});
    Release();
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(Get<UIRect>("Fill")->GetSize().x, 392);
    // NaN must not reach the layout, so the fill falls to zero width.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(Get<UIRect>("Fill")->GetSize().x, 0);
}

TEST_F(PointerTest, AFieldTakesWholeCharactersOnlyWhileFocused) {
    Build("[{name: Name, include: Field, TextField: {maxLength: 3}}]");
    const auto type = [this](std::string_view text) {
        Input::QueueText(text);
        Step();
    };
    type("x");
    Tap("Name");
    // The limit counts characters, not bytes: the first three take 1 + 2 + 3 = 6 bytes and fit,
    // and "d" is refused. Backspace then removes all three bytes of the last one.
    type("a\u00E9\u4E00d");
    EXPECT_EQ(Get<TextField>("Name")->GetText(), "a\u00E9\u4E00");
    Input::QueueKey(Key::Backspace, true);
    Step();
    Tap(Vector2(5, 5));
    type("z");
    EXPECT_EQ(Get<TextField>("Name")->GetText(), "a\u00E9");
}

TEST_F(PointerTest, GesturesPickAndKnowOfUIThatThePressRemoves) {
    Build("[{name: Cover, UIRect: {}, PointerRelay: {}}]");
    const auto world = Spawn(R"({children: [{name: Eye, tag: MainCamera, Camera: {hiddenLayers: [5]}},
        {name: Crate, position: [0, 0, 5], BoxCollider: {}},
        {name: Sign, position: [0, 0, 5], scale: 0.01, rotation: [0, 30, 0], UIRect: {y: 2},
         Canvas: {space: world}, Raycaster: {}, TouchArea: {}}]})");

    // Cover is destroyed by the very press that starts the gesture, which must still report that
    // it began over UI.
    Get<PointerRelay>("Cover")->pressed.Add([this](const PointerEvent&) { DestroyNow(Find("Cover")); });
    Gestures::TouchStarted().Add([this](const Gesture& touch) {
        m_Clicks += (touch.startedOverUI ? "ui " : "world ") + (touch.picked ? touch.picked->GetName() : "-");
    });
    Gestures::TouchHeld().Add([this](const Gesture&) { m_Clicks += "."; });
    Gestures::TouchEnded().Add([this](const Gesture&) { m_Clicks += "|"; });

    Tap(Vector2(270, 480));
    Press({270, 480});
    Step(2);
    Release();
    Tap(GetScreenRect(*world->Find("Sign"))->GetCenter());
    // A tap logs one dot, and the two extra steps of the second press make three. That press is at
    // the same point, but Cover is gone, so it counts as world. Sign is UI with no collider behind
    // the point, hence the dash.
    EXPECT_EQ(m_Clicks, "ui Crate.|world Crate...|ui -.|");
}

}  // namespace
}  // namespace Engine
