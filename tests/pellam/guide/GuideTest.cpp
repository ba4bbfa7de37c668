/*
 * Plays guides written as table rows against real panels with simulated taps, and compares what
 * their commands did with an expected journal. The fixture opens a home panel and registers two
 * commands of its own; a test then passes rows to Start, advances frames or time, and looks at the
 * panels and the journal. Taking the shared journal empties it, so a check sees only what is new.
 * Where progress must survive a killed process, the test runs itself again in a child process that
 * begins with a copy of the data folder.
 */
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "pellam/save/DataRecord.h"
#include "reserve/pellam/guide/GuideMgr.h"
#include "reserve/pellam/guide/GuideNames.h"
#include "reserve/pellam/guide/GuidePanels.h"
#include "tests/support/PanelTest.h"
#include "tests/support/Process.h"

using namespace Pellam;
using Testing::Probe;

namespace {

// Writes "+name", and then "-name" or, when forced, "!name".
class Mark final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override { m_Name = GuideParam::Text(pv, 0); }

protected:
    void OnStart() override { Probe::journal.push_back("+" + m_Name); }
    void OnFinish(bool forceClean) override { Probe::journal.push_back((forceClean ? "!" : "-") + m_Name); }

private:
    std::string m_Name;
};

class Done final : public AbstractGuideCommand {
protected:
    void OnStart() override { FinishStep(); }
};

}  // namespace

namespace Testing {

class Shelf final : public Engine::Component {
public:
    Handle<SceneObject> Item(const std::string& name) { return Object().Find(name); }
};

}  // namespace Testing

namespace {

enum Id { Home = 1, Shop };

// Lets a test go on in a new process, which finds nothing of the earlier one but what that had written to disk.
class Restartable {
protected:
    Restartable() {
        if (const char* earlier = std::getenv("TORVANE_TEST_EARLIER_DATA")) {
            std::filesystem::copy(earlier, Testing::DataFolder(), std::filesystem::copy_options::recursive);
        }
    }

    static int RestartCount() {
        const char* count = std::getenv("TORVANE_TEST_RESTARTS");
        return count ? std::stoi(count) : 0;
    }

    // Runs the current test again. This process has not quit, so for the next it is as if it had been killed.
    static void Restart() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // The variables are set through env, so they reach the child and leave this process
        // unchanged. The link is read here because inside env it would name env itself. A child
        // may restart in turn, and then this process waits for the whole chain.
        Testing::Process next({"env", "TORVANE_TEST_EARLIER_DATA=" + Testing::DataFolder().string(),
                               Format("TORVANE_TEST_RESTARTS={0}", RestartCount() + 1),
                               std::filesystem::read_symlink("/proc/self/exe"),
                               std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()});
        EXPECT_EQ(next.Wait(), 0) << next.GetOutput() << next.GetErrors();
        // An exit code of 0 is not proof enough, since a filter that matches no test also ends
        // with 0.
        EXPECT_THAT(next.GetOutput(), testing::HasSubstr("[  PASSED  ] 1 test"));
    }
};

// Restartable comes first among the bases, so its constructor has copied the earlier data before
// PanelTest is built and before GuideMgr is created in the constructor body.
class Guides : protected Restartable, public Testing::PanelTest {
protected:
    Guides() {
        Engine::RegisterComponents<Testing::Shelf>();
        // Fight has no canvas, whereas Store brings a Canvas and a Raycaster of its own.
        // Highlighting must take away again what it added to the first, but leave the second with
        // what it had.
        Define(Home, "Home", R"(
Shelf: {}
children:
  - {name: Fight, UIRect: {y: -300}, Button: {}, Image: {}}
  - {name: Store, UIRect: {y: 300}, Button: {}, Canvas: {}, Raycaster: {}}
  - {name: Centre, UIRect: {}})");
        Define(Shop, "Shop");
        GuideMgr::S();
        GuideMgr::RegisterGuideCommand<Mark, Done>();
        m_Home = Open(Home)->GetObject();
        TakeJournal();
    }

    // A guide row holds its id, triggers, shared parameters, the guide it waits for and the
    // triggers that skip it. A step row holds its id, guide, triggers, commands, shared
    // parameters, the step it waits for and 1 for a key frame. A dash leaves a column empty, and
    // #n stands for the shared parameter at index n: DelayCommand:#0 with 1.5 in the shared column
    // waits 1.5 seconds.
    static void Start(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
        SetGuides(guides, steps);
        GuideMgr::S()->StartGuideTrack();
    }
    static void StartOne(const std::vector<std::string>& steps) { Start({"1 | EmptyTrigger | - | - | -"}, steps); }
    static Handle<SceneObject> Hand() { return UI()->FindPanel(EngineUI::GuideHandPanel)->Object().Find("Hand"); }

    Handle<SceneObject> m_Home;
};

// Three processes play this in turn. The first clicks through step 10 and stops inside step 30;
// the second resumes at step 20, right after key frame 10, since 30 was never finished; the third
// finds guide 1 complete and runs guide 2 alone.
TEST_F(Guides, AGuideLeadsThroughRealPanelsAndResumesAtItsKeyFrame) {
    const std::string point = "HighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0";
    Start({"1 | TopPanelTrigger:Home | - | - | -", "2 | EmptyTrigger | - | 1 | -"},
          {"10 | 1 | UINodeVisibleTrigger:#0 | " + point + " | UINodeFinder:Home,Fight | - | 1",
           "20 | 1 | EmptyTrigger | Mark:wait;EventPauseCommand;DelayCommand:#0 | 1.5 | 10 | 0",
           "30 | 1 | TopPanelTrigger:Home | " + point + " | UINodeFinder:Home,Store | 20 | 1",
           "40 | 2 | EmptyTrigger | Mark:next | - | - | 0"});
    Step(2);
    if (RestartCount() == 0) {
        const auto fight = m_Home->Find("Fight");
        const auto fights = CountClicks(fight);
        const auto stores = CountClicks(m_Home->Find("Store"));
        EXPECT_EQ(fight->GetComponent<Engine::Canvas>()->GetSortingOrder(),
                  UI()->FindPanel(EngineUI::HighlightMaskPanel)->sortingOrder() + 1);
        EXPECT_NEAR(Hand()->GetLocalPosition().y, -300, 2);

        Tap(m_Home->Find("Store"));
        Swipe(ScreenPointOf(fight), {10, 10});
        EXPECT_EQ(*fights + *stores, 0);
        Tap(fight);
        EXPECT_EQ(*fights, 1);
        EXPECT_FALSE(fight->GetComponent<Engine::Canvas>() || fight->GetComponent<Engine::Raycaster>());
        EXPECT_EQ(UI()->GetPanelCount(), 1);
        // This tap falls into step 20, where EventPauseCommand holds input back during the delay.
        Tap(fight);
        EXPECT_EQ(*fights, 1);
        Wait(1.5);
        EXPECT_NEAR(Hand()->GetLocalPosition().y, 300, 16);
        Restart();
    } else if (RestartCount() == 1) {
        EXPECT_THAT(TakeJournal(), testing::StartsWith("+wait"));
        Wait(1.6);
        const auto store = m_Home->Find("Store");
        Tap(store);
        EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(1));
        EXPECT_THAT(TakeJournal(), testing::HasSubstr("+next"));
        EXPECT_TRUE(store->GetComponent<Engine::Raycaster>());
        EXPECT_EQ(store->GetComponent<Engine::Canvas>()->GetSortingOrder(), 10);
        EXPECT_EQ(UI()->topPanelHideMask(), PanelHideMask::None);
        Restart();
    } else {
        EXPECT_EQ(TakeJournal(), "+next");
    }
}

TEST_F(Guides, AGuideThatEndsWhileItStartsRunsOnceAndFinishesEveryCommand) {
    // All three triggers hold at once, which gives the guide and the step several chances to
    // start; a second start would show as another +a.
    const std::string triggers = "EmptyTrigger;UINodeVisibleTrigger:#0;EmptyTrigger";
    Start({"1 | " + triggers + " | UINodeFinder:Home | - | -", "2 | EmptyTrigger | - | 1 | -"},
          {"10 | 1 | " + triggers + " | Mark:a;Done;Mark:b;EventPauseCommand | UINodeFinder:Home | - | 0",
           "20 | 2 | EmptyTrigger | Mark:c;OpenPanelCommand:Pellam.EngineUI,ExitPanel | - | - | 0"});
    Step(3);
    // Done ends step 10 before Mark:b has started, yet b is still started, and both are finished
    // without force before guide 2 begins.
    EXPECT_EQ(TakeJournal(), "+a +b -a -b +c -c");
    EXPECT_EQ(UI()->topPanelHideMask(), PanelHideMask::None);
    EXPECT_TRUE(UI()->FindPanel(EngineUI::ExitPanel));
}

TEST_F(Guides, SkippedGuidesReleaseThoseThatWaitForThem) {
    Start(
        {"1 | EventTrigger:Pellam.EngineEventID,OnDateUpdate | - | 2 | EventTrigger:Pellam.EngineEventID,OnDateUpdate",
         "2 | - | - | 3 | -", "3 | EmptyTrigger | - | - | TopPanelTrigger:Home"},
        {"10 | 1 | EmptyTrigger | Mark:one | - | - | 0", "30 | 3 | EmptyTrigger | Mark:three | - | - | 0"});
    // Home is on top, so guide 3 is skipped at once, and guide 2, which waits for it and has
    // neither triggers nor steps, is finished in turn.
    EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(2) && GuideMgr::S()->IsGuideFinish(3));
    EXPECT_EQ(TakeJournal(), "");
    // This event is both a start trigger and a skip trigger of guide 1; the journal shows that
    // starting wins.
    EventSystem::S()->Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(TakeJournal(), "+one");
}

TEST_F(Guides, AStepThatLosesItsTriggersStartsAfreshAndALaterOneEndsIt) {
    StartOne({"10 | 1 | TopPanelTrigger:Home | Mark:a;DelayCommand:1 | - | - | 1",
              "20 | 1 | EmptyTrigger | ButtonCommand:#0 | UINodeFinder:Home,Fight | - | 0",
              "30 | 1 | EmptyTrigger | PlayAudioCommand:Click,1 | - | 20 | 0"});
    // The delay of 1 second is cut off after 0.8 by the panel that covers Home. Were it to go on
    // counting afterwards, 0.8 + 0.8 would exceed 1 and the journal would already hold -a.
    Wait(0.8);
    UI()->OpenPanel(EngineUI::ExitPanel);
    Wait(1);
    UI()->ClosePanelAsUIID(EngineUI::ExitPanel);
    Wait(0.8);
    EXPECT_EQ(TakeJournal(), "+a !a +a");
    // Step 20 does not wait for step 10, so both are open. Finishing the later one ends step 10
    // without force and saves its key frame, although its delay has not run out.
    Tap(m_Home->Find("Fight"));
    EXPECT_EQ(TakeJournal(), "-a");
    EXPECT_EQ(DataRecord::S()->GetInt("guidekey_1"), 10);
    EXPECT_TRUE(StepUntil([] { return GuideMgr::S()->IsGuideFinish(1); }, 3));
}

TEST_F(Guides, ThePanelsGetTheirInputBackWhenAHackedButtonIsDestroyed) {
    StartOne(
        {"10 | 1 | EmptyTrigger | HighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0 | "
         "UINodeFinder:Home,Fight | - | 0"});
    Step();
    Engine::Destroy(m_Home->Find("Fight"));
    Wait(0.3);
    EXPECT_EQ(UI()->topPanelHideMask(), PanelHideMask::None);
}

TEST_F(Guides, TheHandIsPlacedAtEveryOpening) {
    for (const float offset : {40.f, -80.f}) {
        Open(EngineUI::GuideHandPanel, {m_Home->Find("Centre"), Vector3(offset, 0, 0)});
        EXPECT_NEAR(Hand()->GetLocalPosition().x, offset, 0.01f);
    }
    int taps = 0;
    EventSystem::S()->Register(EngineEventID::OnWorldHandBeClick, {m_Home, [&](int, const Args&) { ++taps; }});
    Tap(Vector2(20, 20));
    Open(EngineUI::GuideHandPanel);
    Tap(Vector2(20, 20));
    EXPECT_EQ(taps, 1);
}

TEST_F(Guides, AMethodServesAsAFinderAndAsACommand) {
    GuideNames::RegisterMethod<Testing::Shelf>("Item", &Testing::Shelf::Item);
    // Shared parameter 0 is the Home object. MonoFuncCall takes it through #0, finds Shelf on it
    // and calls Item with Store, so #1 gives the Store button to the trigger and the command. Step
    // 20 uses the same call as a command.
    StartOne(
        {"10 | 1 | UINodeVisibleTrigger:#1 | ButtonCommand:#1 | "
         "UINodeFinder:Home;MonoFuncCall:#0,Testing.Shelf,Item,Store | - | 0",
         "20 | 1 | EmptyTrigger | MonoFuncCall:#0,Pellam.AbstractPanel,CloseSelfPanel | UINodeFinder:Home | 10 | 0"});
    Tap(m_Home->Find("Store"));
    EXPECT_FALSE(Find(Home));
}

TEST_F(Guides, MalformedCellsAreLoggedAndRunHarmlessly) {
    GuideNames::RegisterMethod<Testing::Shelf>("Item", &Testing::Shelf::Item);
    const struct {
        std::string command, common, message;
    } cases[] = {
        {";;delaycommand", "", "Create Command Failed:delaycommand"},
        {":", "", "Create Command Failed:"},
        {"ButtonCommand:#0", "Nope:x", "Create RuntimeParam Failed:Nope"},
        {"ButtonHackCommand:#1", "a", "Invalid Param For Process:#1"},
        {"HighlightUICommand:#-1,#x,#", "", "Invalid Param For Process:#-1,#x,#"},
        {"GuideHandCommand:", "", "GuideHandCommand Init With Invalid Param."},
        {"HighlightUICommand:#0", "UINodeFinder:", "UINodeFinder Init With Invalid Param."},
        {"DelayCommand:soon", "", "DelayCommand Init With Invalid Param."},
        {"OpenPanelCommand:Pellam.EngineUI", "", "No enumeration 'Pellam.EngineUI'"},
        {"MonoFuncCall:#0,Nope,Item", "UINodeFinder:Home", "Not Find Type Class:Nope"},
        {"MonoFuncCall:#0,Testing.Shelf,Item", "UINodeFinder:Home,Fight", "Not Find Componment:Testing.Shelf"},
        {"MonoFuncCall:#0,Testing.Shelf,Nope", "UINodeFinder:Home", "Not Find Method Info:Nope"},
        {"MonoFuncCall:#0,Testing.Shelf,Item", "UINodeFinder:Home", "Item takes 1 arguments"},
    };
    for (const auto& c : cases) {
        AllowError(c.message);
        const Testing::LogCapture log;
        for (const auto& command : GuideConfigParamProcess::LoadCommands(c.command, c.common)) {
            command->Start();
            Step();
            command->Finish(true);
        }
        EXPECT_TRUE(log.Has(c.message)) << c.command;
    }
    ExpectError("Create Trigger Failed:Nope");
    for (const auto& trigger :
         GuideConfigParamProcess::LoadTriggers("Nope;TopPanelTrigger;UINodeVisibleTrigger:x;EventTrigger", ""))
        EXPECT_FALSE(trigger->isReady());
}

TEST_F(Guides, TheHighlightHoleShowsItsTarget) {
    Show("Image: {}");
    const auto mask = Show("{RawImage: {}, GuideHighlightMask: {m_Material: VeilWithHoleMaterial, m_Shape: Circle}}")
                          ->GetComponent<GuideHighlightMask>();
    mask->SetTarget(m_Home->Find("Store"));
    Step();
    const Engine::Bitmap screen = Engine::CaptureScreen();
    const glm::ivec2 centre = ScreenPointOf(mask->target());
    // The second point lies 30 pixels off in both directions, about 42 from the centre, so it is
    // outside the circle though a square hole reaching past 30 would include it.
    EXPECT_GT(screen.GetPixel(centre.x + 30, centre.y).r, 0.95f);
    EXPECT_LT(screen.GetPixel(centre.x + 30, centre.y + 30).r, 0.5f);
}

}  // namespace
