/*
 * Plays the show and hide animations of a popup with two moving parts and compares the events in
 * m_Events with the order expected. SetUp loads it hidden and attaches a word to each of its four
 * events. The tests then cut one animation short with the other, or with a deactivation or a
 * destruction.
 */
#include "engine/ui/AnimatedElement.h"

#include "engine/app/Time.h"
#include "engine/ui/controls/Button.h"
#include "tests/engine/ui/UITest.h"

namespace Engine {
namespace {

class AnimatedElementTest : public UITest {
protected:
    void SetUp() override {
        Build(R"([{name: Shop, include: Popup,
                   AnimatedElement: {startHidden: true, parts: [{target: Window}, {target: Title, from: top}]}}])");
        m_Element = Get<AnimatedElement>("Shop");
        m_Element->showStarted.Add([this] { m_Events += "show "; });
        m_Element->showEnded.Add([this] { m_Events += "shown "; });
        m_Element->hideStarted.Add([this] { m_Events += "hide "; });
        m_Element->hideEnded.Add([this] { m_Events += "hidden "; });
        // Stops the game time, so the animations have to run on real time.
        Time::SetScale(0);
    }

    Handle<AnimatedElement> m_Element;
    std::string m_Events;
};

TEST_F(AnimatedElementTest, AHideInterruptsAShowAndLeavesThePartsInPlace) {
    const Rect title = *GetScreenRect(*Find("Title"));
    EXPECT_FALSE(Pointer::IsOverUI(title.GetCenter()));
    AnimatedElement::ShowByName("Shop");
    Step(5);
    EXPECT_NE(GetScreenRect(*Find("Title")), title);
    AnimatedElement::HideByName("Shop");
    Wait(1);
    EXPECT_EQ(m_Events, "show hide hidden ");
    EXPECT_FALSE(IsShownOnScreen(*Find("Shop")));

    m_Element->Show();
    Wait(1);
    EXPECT_EQ(m_Events, "show hide hidden show shown ");
    // The title was caught on its way by the hide, and must still come back to its original place.
    EXPECT_EQ(GetScreenRect(*Find("Title")), title);
}

TEST_F(AnimatedElementTest, EveryHideEndsOnce) {
    // Hiding what is already hidden still reports a start and an end, but two calls in a row give
    // one pair.
    m_Element->Hide();
    m_Element->Hide();
    Step();
    EXPECT_EQ(std::exchange(m_Events, ""), "hide hidden ");

    m_Element->Show();
    Wait(1);
    m_Element->Hide();
    m_Element->Show();
    Wait(1);
    EXPECT_EQ(std::exchange(m_Events, ""), "show shown hide hidden show shown ");

    // The listener destroys the popup during its own event, after the hide was cut short by the
    // deactivation.
    m_Element->hideEnded.Add([this] { DestroyNow(Find("Shop")); });
    m_Element->Hide();
    Find("Shop")->SetActive(false);
    Wait(1);
    EXPECT_EQ(m_Events, "hide hidden ");
}

TEST_F(AnimatedElementTest, ASecondTapDuringTheHideDoesNothing) {
    m_Element->Show();
    Wait(1);
    int clicks = 0;
    Get<Button>("Close")->clicked.Add([&] {
        ++clicks;
        m_Element->Hide();
    });
    Tap("Close");
    // Lands while the button is still on screen but on its way out.
    Tap("Close");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
