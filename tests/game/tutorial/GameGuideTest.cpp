/*
 * Runs guides on a small made-up home screen and checks what their commands and triggers do to
 * panels, touches and events. A test hands command strings to Run, which writes them as the steps
 * of one guide and starts it; the test then taps, waits or sends events, and reads the progress
 * from the log and the open panels. Commands and triggers outside the default registry must be
 * registered before Run.
 */
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollArea.h"
#include "pellam/save/AppConfig.h"
#include "reserve/game/tutorial/GuideModule.h"
#include "reserve/game/tutorial/guide/GameCommands.h"
#include "reserve/game/tutorial/guide/GameTriggers.h"
#include "reserve/pellam/guide/GuideMgr.h"
#include "tests/support/PanelTest.h"

using namespace Torvane::Game;

namespace {

constexpr int kHome = 100;

class GameGuide : public Testing::PanelTest {
protected:
    GameGuide() {
        UIDataTable::AddPanelData(UIID::GuideWordsPanel, nullptr, "GuideWordsPanel");
        UIDataTable::AddPanelData(UIID::MyGuideWordsPanel, nullptr, "MyGuideWordsPanel");
        Define(kHome, "Home", R"(
children:
  - {name: Go, UIRect: {pos: [300, -400]}, Button: {}}
  - {name: Own, UIRect: {x: -300}, Canvas: {}}
  - {name: List, UIRect: {size: 300}, ScrollArea: {content: Rows}, children: [{name: Rows, UIRect: {at: top, height: 900}}]})");
        m_Home = Open(kHome)->GetObject();
        // Has to be set before a guide starts; the first test turns it off again to see that
        // nothing does.
        AppConfig::S()->m_IsGuideActive = true;
    }

    // Runs one guide whose steps follow each other. #0 to #2 find Go, Own and List.
    void Run(const std::vector<std::string>& commands) {
        std::vector<std::string> steps;
        for (const std::string& command : commands) {
            // The size is read before the new row is added, so it numbers the step and also names
            // the one before: the first row gets 1 and 0, the second 2 and 1.
            steps.push_back(
                Format("{0} | 1 | EmptyTrigger | {1} | "
                       "UINodeFinder:Home,Go;UINodeFinder:Home,Own;UINodeFinder:Home,List | {2} | 0",
                       steps.size() + 1, command, steps.size()));
        }
        SetGuides({"1 | EmptyTrigger | - | - | -"}, steps);
        GuideModule().StartGuide();
        Step(2);
    }
    bool IsStepOver(int step) const { return m_Log.Has(Format("#GuideStep Finish:{0}", step)); }
    // Needs the panel to be open, since the result of FindPanel is used unchecked.
    static Handle<SceneObject> Speech(UIID id) { return UI()->FindPanel(id)->Object().Find("Speech"); }

    Handle<SceneObject> m_Home;
};

TEST_F(GameGuide, NothingStartsWhileGuidesAreSwitchedOff) {
    AppConfig::S()->m_IsGuideActive = false;
    Run({"WaitCommand:0"});
    // The switch holds back the registration of commands too, not just the guide itself.
    EXPECT_FALSE(GuideCommandFactory::S()->Create("WaitCommand"));
}

TEST_F(GameGuide, SpeechCarriesOverFromStepToStepAndThenCloses) {
    Run({"MyGuideWordsCommand:1,one,#0,50|60|0;ScreenTouchCommand", "MyGuideWordsCommand:1,two,null,null;WaitCommand:1",
         "CharaWordsCommand:1,three;MyGuideWordsCommand:1,no,null,null,Left;ScreenTouchCommand"});
    // Go's x of 300 and the offset of 50 would make 350, but the speech is held at 200.
    EXPECT_NEAR(Speech(UIID::MyGuideWordsPanel)->GetLocalPosition().x, 200, 0.01f);
    // With game time stopped, the steps and their waits must go on by real time.
    Engine::Time::SetScale(0);
    Tap(Vector2(10, 10));
    Wait(0.7);
    EXPECT_EQ(Engine::FindShownText(*Speech(UIID::MyGuideWordsPanel)), "two");
    EXPECT_TRUE(Engine::IsShownOnScreen(*Speech(UIID::MyGuideWordsPanel)));
    // Step 2 names neither target nor offset, so the speech keeps its height from step 1: Go's
    // -400 and the offset's 60 make -340.
    EXPECT_NEAR(Speech(UIID::MyGuideWordsPanel)->GetLocalPosition().y, -340, 0.01f);

    Wait(1);
    // 1.7 seconds after the tap, step 2's wait of 1 is over. Step 3 also has a
    // MyGuideWordsCommand, but with Left as its last argument, and that one must not open the
    // panel.
    EXPECT_FALSE(UI()->FindPanel(UIID::MyGuideWordsPanel));
    EXPECT_EQ(Engine::FindShownText(*Speech(UIID::GuideWordsPanel)), "three");
    Tap(Vector2(10, 10));
    Wait(0.5);
    EXPECT_EQ(UI()->GetPanelCount(), 1);
}

TEST_F(GameGuide, TouchesAreForwardedToTheTargetAlone) {
    const auto go = m_Home->Find("Go");
    const auto clicks = CountClicks(go);
    Run({"MyButtonHackCommand:#0;HighlightUIsCommand:#0,#1", "MyButtonClickHackCommand:#0",
         "ButtonDragCommand:#2;WaitCommand:1"});
    // Read while the mask is up. Both highlighted objects must lie just above it, each on a
    // canvas.
    const int lifted = UI()->FindPanel(EngineUI::HighlightMaskPanel)->sortingOrder() + 1;
    const auto own = m_Home->Find("Own")->GetComponent<Engine::Canvas>();
    EXPECT_EQ(std::pair(own->GetSortingOrder(), go->GetComponent<Engine::Canvas>()->GetSortingOrder()),
              std::pair(lifted, lifted));

    // A press that starts elsewhere and ends on Go neither finishes step 1 nor clicks the button.
    Swipe({10, 10}, ScreenPointOf(go));
    EXPECT_FALSE(IsStepOver(1));
    Tap(go);
    EXPECT_TRUE(IsStepOver(1) && !IsStepOver(2));
    EXPECT_EQ(own->GetSortingOrder(), 10);
    // In step 2 the same swipe does count, so there is one click from the tap and one from this.
    Swipe({10, 10}, ScreenPointOf(go));
    EXPECT_EQ(*clicks, 2);

    // The swipe is well away from the list, which must scroll all the same because the drag is
    // passed on to it.
    Swipe({10, 10}, {10, 100});
    EXPECT_LT(m_Home->Find("List")->GetComponent<Engine::ScrollArea>()->GetScrollShare().y, 0.9f);
    Wait(1);
    // Once the guide is over, the panels that it hid must be free to show again.
    EXPECT_EQ(UI()->topPanelHideMask(), PanelHideMask::None);
}

TEST_F(GameGuide, TheBoosterCommandHearsAnImmediateAnswerAndStopsListening) {
    Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {}}");
    UIDataTable::AddPanelData(UIID::SimpleGuideHandPanel, nullptr, "SimpleGuideHandPanel");
    const auto suggest = [] { EventSystem::S()->Send(EventID::OnSuggestedBooster, Vector3(0)); };
    // Answers from inside the sending of the question, so the command has to be listening before
    // it asks.
    EventSystem::S()->Register(EventID::DoGuideBooster, [=](int, const Args&) { suggest(); });
    Run({"GuideBoosterCommand:1,30|0|0", "FinishStepCommand:#0", "FloatWordsCommand:hello", "FinishGuideStageCommand"});
    // The suggested place is the world's origin, which the camera sees in mid-screen, so the
    // offset of 30 is all that is left.
    EXPECT_NEAR(UI()->FindPanel(UIID::SimpleGuideHandPanel)->Object().Find("Hand")->GetLocalPosition().x, 30, 0.01f);

    EventSystem::S()->Send(EventID::OnClearSuccess);
    // The event without an argument doesn't finish the step; the one with 1 does.
    EXPECT_FALSE(IsStepOver(1));
    EventSystem::S()->Send(EventID::OnClearSuccess, 1);
    // A suggestion that comes after the step must find no listener, or the hand would open again.
    suggest();
    Step(2);
    EXPECT_FALSE(UI()->FindPanel(UIID::SimpleGuideHandPanel));
    EXPECT_TRUE(IsStepOver(3) && UI()->FindPanel(EngineUI::FloatMessagePanel));
}

TEST_F(GameGuide, TriggersRememberAsMuchAsTheyShould) {
    GuideMgr::RegisterGuideTrigger<CheckBtnEnableTrigger, TaskStartTrigger>();
    Run({});
    // "0100" is ready for the matching name alone, "0110" keeps its readiness until it is stopped,
    // and "0111" keeps it even through a new start. "1111" needs no event, and "0000" isn't
    // satisfied by these.
    const struct {
        std::string item;
        EnumKey event;
        std::string readiness;  // At the start, after the event with "Shop", with "Other", and after a new start.
    } cases[] = {
        {"UICloseTrigger:Shop", EventID::OnPanelClose, "0100"},
        {"GuidePropertyCompleteTrigger", EventID::OnGuidePropertyComplete, "0110"},
        {"CheckBtnEnableTrigger", EventID::UnLockPicBtn, "0110"},
        {"LevelBeginTrigger", EventID::OnLevelBegin, "0111"},
        {"BoosterTrigger", EventID::OnFindBooster, "0111"},
        {"EventTrigger:Torvane.Game.EventID,AddWord", EventID::AddWord, "0111"},
        {"ExpMaxTrigger", EventID::UpdateExpGuide, "0000"},
        {"TaskCompleteTrigger", EventID::TaskStateChanged, "0000"},
        {"TaskStartTrigger:3", EventID::OnTaskAdd, "0000"},
        {"EnterSceneTrigger:Boots", EngineEventID::OnPanelUpdate, "1111"},
        {"EnterSceneTrigger:Nowhere", EngineEventID::OnPanelUpdate, "0000"},
    };
    for (const auto& c : cases) {
        const auto trigger = GuideConfigParamProcess::LoadTriggers(c.item, "").at(0);
        std::string readiness;
        const auto look = [&] { readiness += trigger->isReady() ? '1' : '0'; };
        trigger->Start({});
        look();
        for (const char* name : {"Shop", "Other"}) {
            EventSystem::S()->Send(c.event, name);
            look();
        }
        // No event is sent between this and the last look, so the fourth digit shows just what the
        // trigger remembered.
        trigger->Stop();
        trigger->Start({});
        look();
        EXPECT_EQ(readiness, c.readiness) << c.item;
    }
}

TEST_F(GameGuide, CommandsOutsideTheRegistryWorkOnceRegistered) {
    GuideMgr::RegisterGuideCommand<UpgradeWeaponCommand, ShowGuideLineCommand, ScrollMoveCommand>();
    UIDataTable::AddPanelData(UIID::MyGuideUpgradeButtonPanel, nullptr, "MyGuideUpgradeButtonPanel");
    Args asked;
    EventSystem::S()->Register(EventID::OnGuideGetButtonPos, {m_Home, [&](int, const Args& args) { asked = args; }});
    // Three commands in a single step, which isn't over until the last of them has heard its key.
    Run({"UpgradeWeaponCommand:1,3;ScrollMoveCommand:#2,0.25;ShowGuideLineCommand:1,key"});
    EXPECT_EQ(std::pair(asked.Get<bool>(0), asked.Get<int>(1)), std::pair(true, 3));
    Wait(0.6);
    EXPECT_NEAR(m_Home->Find("List")->GetComponent<Engine::ScrollArea>()->GetScrollShare().y, 0.25f, 1e-3);

    EventSystem::S()->Send(EventID::AddWord, "other");
    EXPECT_FALSE(IsStepOver(1));
    EventSystem::S()->Send(EventID::AddWord, "key");
    EXPECT_EQ(UI()->GetPanelCount(), 1);
}

}  // namespace
