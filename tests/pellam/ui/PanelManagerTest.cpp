/*
 * Checks how the UI manager opens, orders, hides, caches and closes panels and their attached
 * pages. Requests are mostly queued and carried out on the next frame, so tests make a request,
 * step, and then compare the hooks that ran, the stack of open panels or the handles still alive.
 * Probe panels write each hook into one shared journal, which TakeJournal reads and empties, and
 * they can run a reaction inside a hook to provoke re-entrant calls. Tests take the journal before
 * the part they check, to leave out earlier notes.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/AnimatedElement.h"
#include "engine/ui/Canvas.h"
#include "pellam/kernel/app/KeyCodeTracker.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/ui/PanelChain.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

namespace {

// The numbers show up in expected log texts: Unknown is 8. Page and Unknown get no definition in
// the fixture, so that tests can define them or leave them missing.
enum Id { A = 1, B, C, Cached, Many, Cover, Page, Unknown };

class PanelManager : public Testing::PanelTest {
protected:
    PanelManager() {
        Define(A, "A", "children: [{name: Go, UIRect: {}, Button: {}}, {name: Inner, active: false, Canvas: {}}]");
        Define(B, "B");
        Define(C, "C");
        // Cached and Many both keep one closed instance, but Many can be open several times at
        // once.
        Define(Cached, "Cached", "", true, 1);
        Define(Many, "Many", "", false, 1);
        Define(Cover, "Cover", "Probe: {m_HideMask: Hide}");
    }

    // The names of the open panels as they are drawn, bottom first.
    static std::vector<std::string> Stack() {
        auto panels = UI()->uiRoot()->Object().GetComponentsInChildren<AbstractPanel>();
        // Closed panels that are cached stay in the tree and attached pages are found there as
        // well, so both are taken out before sorting.
        std::erase_if(panels, [](const auto& panel) { return !panel->hasOpen() || panel->parentPage(); });
        std::ranges::sort(panels, {}, [](const auto& panel) { return panel->sortingOrder(); });
        std::vector<std::string> names;
        for (const auto& panel : panels) names.push_back(panel->uiName());
        return names;
    }

    static PanelCallback Noting(std::string line) {
        // The line is captured by value because the callback may run frames after this call has
        // returned.
        return [line](Handle<AbstractPanel>) { Probe::journal.push_back(line); };
    }
};

TEST_F(PanelManager, RegistryNamesTemplatesAndKeepsTheFirstOfAnId) {
    // The table keeps only the bare name, without folders and extension; with SetABMode(false),
    // further down, the whole path stays and gets a prefix.
    UIDataTable::AddPanelData(50, nullptr, "Game/Home/HomePanel.template");
    UIDataTable::AddPanelData(50, nullptr, "Other");
    EXPECT_EQ(UIDataTable::Get(50)->fullPath(), "HomePanel");
    EXPECT_EQ(m_Log.Count("Already Add UIData:50"), 1);

    UIDataTable::SetABMode(false);
    UIDataTable::AddPanelData(51, nullptr, "Logo/LogoPanel");
    EXPECT_EQ(UIDataTable::Get("LogoPanel")->fullPath(), "Test:Logo/LogoPanel");
    // The second entry for id 50 was refused, so its name was never entered either.
    EXPECT_EQ(UIDataTable::PanelName2UIID("Other"), -1);
}

TEST_F(PanelManager, OpeningWaitsForTheSortAndTakesTheLastArguments) {
    UI()->OpenPanel(A, Noting("first"), {1});
    // The panel already exists but hasn't opened yet, so this callback runs at once, while the
    // first waits for the step and comes after the hooks. The panel opens with the later
    // arguments.
    UI()->OpenPanel(A, Noting("second"), {2});
    EXPECT_EQ(TakeJournal(), "second");
    Step();
    EXPECT_EQ(TakeJournal(), "A.Init A.Visible A.Open A.Args A.Param first");
    EXPECT_EQ(Find(A)->args.Get<int>(0), 2);

    // A panel that is already open only gets its new arguments; Init, Visible and Open don't run
    // again.
    const auto panel = Open(A, {3});
    EXPECT_EQ(TakeJournal(), "A.Args A.Param");
    const int loaders = ResLoader::activeResLoaderCount();
    panel->CloseSelfPanel();
    Step();
    EXPECT_EQ(TakeJournal(), "A.Close");
    // The panel isn't cached, so closing destroys it, the handle turns empty and its resource
    // loader is given back.
    EXPECT_FALSE(panel);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders - 1);
}

TEST_F(PanelManager, BandsOrderThePanelsAndTheirCanvases) {
    // C is opened first yet drawn last: the top, normal and bottom bands decide before the order
    // of opening does.
    UI()->OpenTopPanel(C);
    UI()->OpenPanel(B);
    UI()->OpenPanel(Cached);
    UI()->OpenBottomPanel(A);
    Step();
    EXPECT_THAT(Stack(), ElementsAre("A", "B", "Cached", "C"));
    // Each canvas takes 10: A has 0, its inner canvas 10 although it is inactive, and so B starts
    // at 20.
    EXPECT_EQ(Find(A)->Object().Find("Inner")->GetComponent<Engine::Canvas>()->GetSortingOrder(), 10);
    EXPECT_EQ(Find(B)->sortingOrder(), 20);
    // With false the list names panels to pass over; with true it names the only ones to consider.
    EXPECT_EQ(UI()->FindTopPanel({C}, false), Cached);
    EXPECT_EQ(UI()->FindTopPanel({A, B}, true), B);

    // Opening B again lifts it above Cached, but no further than its own band, so C stays in
    // front.
    Open(B);
    EXPECT_THAT(Stack(), ElementsAre("A", "Cached", "B", "C"));
    EXPECT_TRUE(UI()->HasTopPanelInPanel(B));
    // A passive panel no longer counts as lying on top of another.
    UIDataTable::MarkPassive(C);
    EXPECT_FALSE(UI()->HasTopPanelInPanel(B));
}

TEST_F(PanelManager, ADependentFollowsItsHighestMaster) {
    const auto low = Open(A);
    const auto high = Open(B);
    low->OpenDependPanel(C, {"low"});
    // The -1 puts C just below this master instead of above it. B is the higher of the two
    // masters, so its arguments win.
    high->OpenDependPanel(C, -1, {"high"});
    Step();
    EXPECT_THAT(Stack(), ElementsAre("A", "C", "B"));
    EXPECT_EQ(Find(C)->args.Get<std::string>(0), "high");

    // This ends only the tie to B. C stays open for A and gets the arguments A gave it.
    Find(C)->CloseSelfPanel();
    Step();
    EXPECT_EQ(Find(C)->args.Get<std::string>(0), "low");

    Find(C)->OpenDependPanel(Cached);
    Step();
    // Closing upwards from Cached takes C and then C's master A along, so only B is left.
    UI()->CloseParentPanel(Find(Cached), true);
    Step();
    EXPECT_THAT(Stack(), ElementsAre("B"));
}

TEST_F(PanelManager, CacheCountsDecideWhatIsKept) {
    const auto cached = Open(Cached);
    TakeJournal();
    cached->CloseSelfPanel();
    EXPECT_EQ(Open(Cached), cached);
    // Init is missing because the cached instance is used again; the other opening hooks run anew.
    EXPECT_EQ(TakeJournal(), "Cached.Close Cached.Hide Cached.Visible Cached.Open Cached.Args Cached.Param");
    EXPECT_EQ(cached->Object().GetLocalPosition(), Vector3(0));

    const auto first = Open(Many);
    const auto second = Open(Many);
    // A is normally destroyed when closed; this keeps it until UnShortCachePanel takes the
    // exception back.
    UI()->ShortCachePanel(A);
    const auto kept = Open(A);
    for (const auto& panel : {first, second, kept}) panel->CloseSelfPanel();
    Step();
    // Many has room for one closed instance, so the one closed last pushes out the one closed
    // first.
    EXPECT_TRUE(!first && second && kept);
    UI()->UnShortCachePanel(A, true);
    Step();
    EXPECT_TRUE(second && !kept);

    UI()->DestroyAllPanel();
    Step();
    EXPECT_TRUE(!second && !cached);
}

TEST_F(PanelManager, ACachedRecordKeepsNeitherCallbacksNorADestroyedPanel) {
    // The panel is closed once before it has woken and once after, then destroyed behind the
    // manager's back. Opening it again must not pick up the dead instance.
    for (const bool woken : {false, true}) {
        UI()->OpenPanel(Cached, Noting("stale"), {});
        if (woken) Step();
        const auto panel = Find(Cached);
        UI()->ClosePanel(panel);
        Engine::DestroyNow(panel->GetObject());
        ASSERT_TRUE(Open(Cached));
        UI()->DestroyAllPanel();
    }
    UI()->OpenPanel(Cached, Noting("stale"), {});
    // The request is withdrawn before its callback has run, so the next opening must not run that
    // callback.
    UI()->ClosePanelAsUIID(Cached);
    TakeJournal();
    Open(Cached);
    EXPECT_THAT(TakeJournal(), testing::Not(HasSubstr("stale")));
}

TEST_F(PanelManager, FailuresAreLoggedAndLeaveNothingBehind) {
    ExpectError("Failed to OpenPanel, Not Find UIData for UIID:8");
    ExpectError("OpenDependPanel Not Find PanelID:99");
    UI()->OpenPanel(Unknown);
    // There is no panel 99 to depend on, so A isn't opened either and no panel is on top.
    UI()->OpenDependPanel(99, A);
    EXPECT_EQ(UI()->FindTopPanel(), -1);

    ExpectError("No asset Test:Late");
    UIDataTable::Add(std::make_shared<PanelData>(Unknown, nullptr, "Late", true, 1, false));
    EXPECT_FALSE(Open(Unknown));
    UI()->ClosePanelAsUIID(Unknown);
    // The same id opens once its template exists, so a failed load must not stay behind as if it
    // were a loaded panel.
    MakeTemplate("{include: Panel, Probe: {}}", "Late");
    EXPECT_TRUE(Open(Unknown));

    ExpectError("boom");
    // The exception is caught and logged around the single hook, so Param still runs after Args
    // has thrown.
    Probe::reactions["B.Args"] = [](Probe&) { throw std::runtime_error("boom"); };
    Open(B);
    EXPECT_THAT(TakeJournal(), HasSubstr("B.Args B.Param"));
}

TEST_F(PanelManager, MasksHideAndBlockWhatLiesBelow) {
    const auto below = Open(A);
    const auto button = below->Object().Find("Go");
    const auto clicks = CountClicks(button);
    // Taken before the cover opens, because hiding moves the panel far away and the button's
    // position with it.
    const Vector2 point = ScreenPointOf(button);
    const auto cover = Open(Cover);
    EXPECT_EQ(below->Object().GetLocalPosition(), Vector3(5000, 6000, 0));
    // A hidden panel still counts as open; it is only out of sight.
    EXPECT_TRUE(below->hasOpen() && !Engine::IsShownOnScreen(*button));

    TakeJournal();
    UI()->OpenBottomPanel(B);
    Step();
    EXPECT_EQ(TakeJournal(), "") << "a panel that was never shown doesn't wake";

    cover->HideSelfPanel();
    Step();
    EXPECT_TRUE(Find(B)->hasOpen());
    Tap(point);
    // The tap before this one counts. This mask leaves the button visible but keeps the next tap
    // from it, so the count stays at 1.
    UI()->SetTopPanelHideMask(PanelHideMask::UnInteractive);
    Step();
    Tap(point);
    EXPECT_EQ(*clicks, 1);
    EXPECT_TRUE(Engine::IsShownOnScreen(*button));
}

TEST_F(PanelManager, TheBackKeyGoesDownUntilItIsBlocked) {
    Open(A);
    Open(B)->backResult = BackKeyCodeResult::BLOCK;
    Open(Cover)->backResult = BackKeyCodeResult::PROCESS;
    Open(C);
    // C closes itself while the key is being passed down, and the walk must still reach the panels
    // below it.
    Probe::reactions["C.Back"] = [](Probe& panel) { panel.CloseSelfPanel(); };
    TakeJournal();
    const auto press = std::make_shared<KeyCodeEventInfo>();
    EventSystem::S()->Send(EngineEventID::BackKeyDown, press);
    // PROCESS marks the press as handled but lets it go on to B. BLOCK ends the walk there, so A
    // is never asked.
    EXPECT_EQ(TakeJournal(), "C.Back C.Close Cover.Back B.Back");
    EXPECT_TRUE(press->IsProcess());
}

// Records are recycled and reused from inside every hook; the sanitizers watch this one.
TEST_F(PanelManager, AnyHookMayCloseItsPanelAndOpenOthers) {
    AllowError("OpenDependPanel Not Find PanelID");
    for (const Id id : {A, Cached}) {
        for (const std::string hook : {"Init", "Visible", "Open", "Args", "Param"}) {
            SCOPED_TRACE(hook);
            const std::string name = UIDataTable::Get(id)->name();
            Open(B);
            // The reaction closes the very panel whose hook is running, closes another and opens a
            // third. Whichever hook it runs in, only C may be left, with its callback last.
            Probe::reactions[name + "." + hook] = [](Probe& panel) {
                panel.OpenDependPanel(EngineUI::MaskPanel, -1);
                panel.CloseSelfPanel();
                UI()->ClosePanelAsUIID(B);
                UI()->OpenPanel(C, Noting("C arrived"), {});
            };
            UI()->OpenPanel(id);
            Step();
            EXPECT_THAT(Stack(), ElementsAre("C"));
            EXPECT_THAT(TakeJournal(), testing::EndsWith("C.Param C arrived"));
            EXPECT_EQ(UI()->GetPanelCount(), 1);
            // Without this the cached panel would be reused in the next round, and its Init hook
            // wouldn't run again.
            UI()->DestroyAllPanel();
            Step();
        }
    }
}

TEST_F(PanelManager, ACachedPanelCanReopenFromItsCloseHookAndTheStackIsAnnouncedOnce) {
    const auto panel = Open(Cached);
    int updates = 0;
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, {panel, [&](int, const Args&) { ++updates; }});
    // The panel asks to be opened again in the middle of its own closing. Both changes fall into
    // one frame, so listeners get one update, not two.
    Probe::reactions["Cached.Close"] = [](Probe&) { UI()->OpenPanel(Cached); };
    Probe::reactions["Cached.Args"] = [](Probe& self) { self.SetHideMask(PanelHideMask::Hide); };
    panel->CloseSelfPanel();
    Step();
    EXPECT_THAT(Stack(), ElementsAre("Cached"));
    EXPECT_EQ(updates, 1);
}

TEST_F(PanelManager, ListenersEndAtTheCloseOrWithThePage) {
    int heard = 0;
    const OnEvent count = [&](int, const Args&) { ++heard; };
    // A cached panel outlives its closing, so the silence after the close comes from the close
    // itself. The second registration is ended by destroying the object instead.
    const auto panel = Open(Cached);
    panel->RegisterEvent(7, count);
    EventSystem::S()->Send(7);
    panel->CloseSelfPanel();
    EventSystem::S()->Send(7);
    panel->RegisterEvent(7, count);
    Engine::DestroyNow(panel->GetObject());
    EventSystem::S()->Send(7);
    EXPECT_EQ(heard, 1);
}

TEST_F(PanelManager, AHidingPanelIgnoresTapsAndStillBlocks) {
    const auto clicksBelow = CountClicks(Open(A)->Object().Find("Go"));
    Define(Unknown, "Dialog",
           "AnimatedElement: {hideSeconds: 1}\nchildren: [{name: Buy, UIRect: {}, Button: {}}, {name: Note, "
           "AnimatedElement: {}}]");
    const auto dialog = Open(Unknown);
    const auto buy = dialog->Object().Find("Buy");
    const auto clicks = CountClicks(buy);
    int notesShown = 0;
    dialog->ShowSubElements("Note", [&] { ++notesShown; });
    // The element is already being shown, so this callback is dropped. Adding 10 rather than 1
    // makes the sum tell which of the two ran.
    dialog->ShowSubElements("Note", [&] { notesShown += 10; });
    Wait(0.5);
    EXPECT_EQ(notesShown, 1);

    Tap(buy);
    dialog->HideSelfWithAnim();
    // The dialog is still fading out: its own button no longer reacts, but the tap must not fall
    // through to A either.
    Tap(buy);
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(*clicksBelow, 0);
    Wait(1);
    EXPECT_THAT(TakeJournal(), testing::EndsWith("Dialog.Hidden"));
}

TEST_F(PanelManager, AttachedPagesLiveWithTheirPanel) {
    MakeTemplate("{Probe: {}, Canvas: {}}", "Page");
    UIDataTable::Add(std::make_shared<PageData>(Page, nullptr, "Page", false));
    const auto panel = Open(Cached);
    TakeJournal();
    std::vector<Handle<AbstractPage>> pages;
    const PageCallback keep = [&](Handle<AbstractPage> page) { pages.push_back(page); };
    panel->AttachPage(Page, panel->GetObject(), keep, true);
    // With true a page that is already attached is handed back, so Init runs once while both
    // callbacks get the same page.
    panel->AttachPage(Page, panel->GetObject(), keep, true);
    Step();
    EXPECT_EQ(TakeJournal(), "Page.Init Page.Open");
    EXPECT_THAT(pages, ElementsAre(panel->GetPage(Page), panel->GetPage(Page)));
    EXPECT_EQ(panel->maxSortingOrder(), 20);

    // Closing the page closes its whole panel; the page comes back when the panel is opened again.
    pages[0]->CloseSelfPanel();
    EXPECT_EQ(TakeJournal(), "Cached.Close Page.Close Cached.Hide");
    Open(Cached);
    EXPECT_TRUE(pages[0]->hasOpen());
    // With false a new page is made each time. Its callback has to run within the call, because
    // the next line already reads it.
    panel->AttachPage(Page, panel->GetObject(), keep, false);
    EXPECT_NE(pages[2], pages[0]);

    ExpectError("Not Find Panel To Attach Page:99");
    UI()->AttachPage(99, Page, panel->GetObject());
}

// Notes the view events that reach it as well, by number.
struct Listening : Probe {
    void OnViewEvent(ViewEvent e, const Args& args) override {
        // The base call may note a hook of its own for the same event, so that note comes before
        // the number.
        Probe::OnViewEvent(e, args);
        Note("View" + std::to_string(static_cast<int>(e)));
    }
};

TEST_F(PanelManager, AnAttachedPageStartsAndListensAtOnceWhetherOrNotItsPanelHasShown) {
    Engine::RegisterComponents<Listening>();
    MakeTemplate("{Listening: {}, Canvas: {}}", "Listening");
    UIDataTable::Add(std::make_shared<PageData>(Page, nullptr, "Listening", false));
    for (const bool isShown : {false, true}) {
        UI()->OpenPanel(A);
        // Without these steps the panel exists but hasn't run Init yet. The page has to start at
        // once in both cases.
        if (isShown) Step(2);
        const auto panel = Find(A);
        TakeJournal();
        panel->AttachPage(Page, panel->GetObject());
        panel->SendViewEvent(ViewEvent::DumpTest);
        EXPECT_EQ(TakeJournal(), "Listening.Init Listening.Open Listening.View8") << isShown;
        Step(2);
        // Shown now, the panel wakes and opens; the page, which listened first, only hears it.
        EXPECT_EQ(TakeJournal(), isShown ? "Listening.View7"
                                         : "Listening.View7 A.Init A.Visible Listening.View4 A.Open A.Args "
                                           "Listening.Param Listening.View6 A.Param Listening.View7")
            << isShown;
        UI()->ClosePanelAsUIID(A);
        Step(2);
    }
}

TEST_F(PanelManager, AChainShowsOnlyItsTop) {
    PanelChain chain;
    chain.Open(A);
    Step();
    chain.Open(B);
    chain.Open(C, Find(A));
    Step();
    EXPECT_TRUE(!Find(A)->customVisibleFlag() && !Find(B)->customVisibleFlag() && Find(C)->hasOpen());
    chain.CloseTopPanel();
    // C and B are both closed before the next frame, so B, uncovered for a moment, doesn't wake. A
    // was only hidden, so it becomes visible without opening again.
    chain.CloseTopPanel();
    TakeJournal();
    Step();
    EXPECT_EQ(TakeJournal(), "A.Visible");
    EXPECT_EQ(UI()->GetPanelCount(), 1);
}

struct Preloading : Probe {
    // Static because the resource is named from the arguments alone, without needing an instance
    // of the panel.
    static std::string PrepareDynamicResource(const Args& args) { return args.Get<std::string>(0); }
};

struct Logger : Base::Tracked, IPanelEventLogger {
    void LogPanelOpen(const std::string& name, PanelEventLogType) override { lines += "+" + name; }
    void LogPanelClose(const std::string& name, PanelEventLogType) override { lines += "-" + name; }

    std::string lines;
};

TEST_F(PanelManager, APanelBringsItsResourcesItsEffectsOrderAndItsReports) {
    Engine::RegisterComponents<Preloading>();
    MakeTemplate(R"(
include: Panel
Preloading: {m_PanelEventLogType: Repeat}
children:
  - {name: Sparks, ParticleSystem: {}, SortingOrderObserver: {m_TargetCanvas: .., m_Renderer: ., m_OrderOffset: 3}}
  - {name: Later, active: false, ParticleSystem: {}, SortingOrderObserver: {m_TargetCanvas: .., m_Renderer: ., m_OrderOffset: 3}})",
                 "Rich");
    // Passing the class along lets the manager reach PrepareDynamicResource, which here asks for
    // "Test:C".
    UIDataTable::Add(std::make_shared<PanelData>(Unknown, PanelClass::Of<Preloading>(), "Rich", false));
    Logger logger;
    UI()->SetPanelEventLogger(&logger);
    Open(B);
    const auto panel = Open(Unknown, {"Test:C"});
    // B takes 0 and this panel 10, and the offset of 3 makes 13.
    EXPECT_EQ(panel->Object().GetComponentInChildren<Engine::Renderer>()->GetSortingOrder(), 13);
    // Shown after the panel has numbered its canvases, it still goes in front of its own.
    const auto later = panel->Object().Find("Later");
    later->SetActive(true);
    EXPECT_EQ(later->GetComponent<Engine::Renderer>()->GetSortingOrder(), 13);
    EXPECT_TRUE(ResMgr::S()->GetRes("Test:C", false));
    panel->CloseSelfPanel();
    Step(2);
    // The resource was held for the panel and goes with it.
    EXPECT_FALSE(ResMgr::S()->GetRes("Test:C", false));
    // B was opened too but leaves no line; only the panel that sets m_PanelEventLogType is
    // reported.
    EXPECT_EQ(logger.lines, "+Rich-Rich");
}

}  // namespace
