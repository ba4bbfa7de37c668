/*
 * Drives the stock panels through simulated time, taps and swipes, then checks which panels
 * remain, what they show and in which order they reported their events. Messages and transitions
 * enter through their own helpers, while results are read back from the panels that UI() finds.
 * Many checks depend on the waits before them, so changing one wait shifts the later checks of the
 * same test.
 */
#include "engine/ui/Text.h"
#include "pellam/kernel/app/KeyCodeTracker.h"
#include "pellam/ui/FloatMessage.h"
#include "pellam/ui/stock/MsgBox.h"
#include "pellam/ui/stock/Transition.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;
using testing::ElementsAre;

namespace {

class StockPanels : public Testing::PanelTest {
protected:
    // Looks the panel up again on each call, so the panel must be open at that moment. Being
    // static, it can also be called from the captureless text lambda of the message box test.
    static Handle<SceneObject> Part(EngineUI id, std::string_view name) {
        return UI()->FindPanel(id)->Object().FindDescendant(name);
    }
};

TEST_F(StockPanels, ToastsLeaveNewestFirstDropBeyondFiveAndCloseTheirPanel) {
    Wait(0.2);
    // The first waits for the panel to wake; the second finds it already there.
    for (const char* text : {"1", "2", "3", "4", "5", "6", "7"}) FloatMessage::S()->ShowMsg(text);
    const auto toasts = Part(EngineUI::FloatMessagePanel, "Toasts");
    Step();
    EXPECT_EQ(toasts->GetChildCount(), 1);
    Wait(1);
    // Joins the texts in child order: 2 and 1 stand before 7, 6 and 5, while 3 and 4 have no
    // toast.
    std::string order;
    for (const auto& toast : toasts->GetChildren()) order += *Engine::FindShownText(*toast);
    EXPECT_EQ(order, "21765");

    Wait(2);
    EXPECT_EQ(UI()->GetPanelCount(), 0);
    // The handle taken before the panel closed is used again here, so the Toasts object has to
    // outlive the closing, and its first text must be fully opaque again.
    FloatMessage::S()->ShowMsg("again");
    EXPECT_EQ(toasts->GetComponentInChildren<Engine::Text>()->GetColor().a, 1);
}

TEST_F(StockPanels, ARepeatedToastIsShownOnceWhileItIsOnScreenOrWaiting) {
    Wait(0.2);
    FloatMessage::S()->ShowMsg("Not enough coins!");
    Step();
    const auto toasts = Part(EngineUI::FloatMessagePanel, "Toasts");
    const auto shown = [&] {
        std::string texts;
        for (const auto& toast : toasts->GetChildren()) texts += *Engine::FindShownText(*toast) + ";";
        return texts;
    };
    // Again while it moves, twice in one frame while another waits, and once more while it fades.
    Wait(0.3);
    for (const char* text : {"Not enough coins!", "Other", "Other", "Not enough coins!"}) {
        FloatMessage::S()->ShowMsg(text);
    }
    Wait(1.2);
    FloatMessage::S()->ShowMsg("Not enough coins!");
    Step();
    EXPECT_EQ(shown(), "Not enough coins!;Other;");

    // The repeats must not keep the panel open: it closes, and the same text is then accepted
    // anew.
    Wait(2.5);
    EXPECT_EQ(UI()->GetPanelCount(), 0);
    FloatMessage::S()->ShowMsg("Not enough coins!");
    Step();
    EXPECT_EQ(shown(), "Not enough coins!;");
}

TEST_F(StockPanels, TheLaterOfTwoMessageBoxesIsTheOneShown) {
    std::string answers;
    // No frame runs between the two calls. The final answers hold no "first ", so the replaced box
    // must never call back.
    MsgBox::S()->Show("First", "a", false, MsgBoxUIStyle::S_Title_Ok, [&] { answers += "first "; });
    MsgBox::S()->Show(
        "Second", "b", true, MsgBoxUIStyle::Default, [&] { answers += "ok "; }, [&] { answers += "cancel "; }, "Yes");
    Step();
    const auto text = [](std::string_view name) { return Engine::FindShownText(*Part(EngineUI::MsgBoxPanel, name)); };
    EXPECT_EQ(text("Title"), "Second");
    EXPECT_EQ(text("Ok"), "Yes");
    EXPECT_EQ(text("Cancel"), "Cancel");
    EXPECT_EQ(UI()->FindPanel(EngineUI::MsgBoxPanel)->hideMask(), PanelHideMask::UnInteractive);
    Tap(Part(EngineUI::MsgBoxPanel, "Cancel"));

    // Given no callbacks of its own, this box must not inherit those of the one before: answers
    // stays at "cancel " after its tap.
    MsgBox::S()->CreateBuilder().SetUIStyle(MsgBoxUIStyle::S_Context_OK).Show();
    Step();
    EXPECT_FALSE(Part(EngineUI::MsgBoxPanel, "Title")->IsActiveSelf() ||
                 Part(EngineUI::MsgBoxPanel, "Ok")->IsActiveSelf());
    Tap(Part(EngineUI::MsgBoxPanel, "Center"));
    EXPECT_EQ(answers, "cancel ");
    EXPECT_EQ(UI()->GetPanelCount(), 0);
}

TEST_F(StockPanels, TheExitPanelTakesItsMaskAlongOrQuits) {
    Open(EngineUI::ExitPanel);
    EXPECT_LT(UI()->FindPanel(EngineUI::MaskPanel)->sortingOrder(),
              UI()->FindPanel(EngineUI::ExitPanel)->sortingOrder());
    EventSystem::S()->Send(EngineEventID::BackKeyDown, std::make_shared<KeyCodeEventInfo>());
    EXPECT_EQ(UI()->GetPanelCount(), 0);

    Open(EngineUI::ExitPanel);
    Tap(Part(EngineUI::ExitPanel, "Ok"));
    EXPECT_TRUE(m_App.IsQuitRequested());
}

TEST_F(StockPanels, ATipClosesOnlyForAWholeTapBesideItWhileOnTop) {
    Define(1, "Tip", "TipsPanel: {}\nchildren: [{name: Box, UIRect: {size: 200}, Image: {blocks: true}}]");
    Define(2, "Other");
    const Vector2 inside = ScreenPointOf(Open(1)->GetObject());
    const Vector2 outside(20, 20);
    Tap(inside);
    // Each swipe has just one end beside the box, so neither a press nor a release out there may
    // close the tip by itself.
    Swipe(inside, outside);
    Swipe(outside, inside);
    const auto other = Open(2);
    Tap(outside);
    other->CloseSelfPanel();
    ASSERT_TRUE(Find(1));
    Tap(outside);
    EXPECT_FALSE(Find(1));
}

TEST_F(StockPanels, TransitionsSwapThePanelsAndClose) {
    Define(1, "Old");
    Define(2, "New");
    for (const bool fade : {false, true}) {
        const auto change = TransitionHelper::CreateBuilder()
                                .SetPrePanel(Open(1))
                                .SetNeedClosePrePanel(true)
                                .SetNextPanelUIID(2)
                                .SetOpenParam({5});
        // Drops the entries made by opening Old, so that the next journal holds the swap alone.
        TakeJournal();
        fade ? UI()->OpenTopPanel(EngineUI::ColorFadeTransition, {}, {change}) : change.Open();
        Wait(0.1);
        // At 0.1 seconds the direct swap has already closed Old, while the fade still keeps it. A
        // second later both ways must have left the same journal.
        EXPECT_EQ(Find(1) != nullptr, fade);
        Wait(1);
        EXPECT_EQ(TakeJournal(), "Old.Left Old.Close New.Init New.Visible New.Open New.Args New.Param New.Entered");
        EXPECT_EQ(Find(2)->args.Get<int>(0), 5);
        EXPECT_EQ(UI()->GetPanelCount(), 1);
        UI()->DestroyAllPanel();
    }
}

}  // namespace
