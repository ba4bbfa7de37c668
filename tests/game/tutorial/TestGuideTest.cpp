/*
 * Checks the tutorial's steps inside the booted game: when one may show, what a tap on it does,
 * and when it counts as done. A step is done once its count of taps is above 0, so a test first
 * uses Rearm to set its steps back to 0, then either asks for one directly or changes the scene
 * and lets the game ask. Play scripts do the tapping, and the counts tell the outcome.
 */
#include "base/File.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/tutorial/TestGuidePanel.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using enum TestGuideMgr::Type;

class TestGuideTest : public Testing::GameTest {
protected:
    TestGuideTest() { BootToHome(); }

    static int Taps(TestGuideMgr::Type step) { return TestGuideMgr::GetTaps(static_cast<int>(step)); }
    // Touches the named steps alone; those before them keep their counts, which decide whether a
    // step may show.
    static void Rearm(std::initializer_list<TestGuideMgr::Type> steps) {
        for (const auto step : steps) TestGuideMgr::SetTaps(static_cast<int>(step), 0);
    }
    // The callback is the step's action, run when the step is tapped. Without a target, a tap
    // anywhere will do.
    static void Ask(TestGuideMgr::Type step, Pellam::Run<> callback = {}, Handle<SceneObject> target = {}) {
        TestGuideMgr::S()->TriggerTestGuide(std::move(callback), {step, target});
    }
    static bool IsShown() { return UIMgr::S()->HasPanelActiveInScene(UIID::TestGuidePanel); }
    static Handle<SceneObject> AddToScreen(std::string_view yaml) {
        return Spawn(yaml, UIMgr::S()->uiRoot()->panelRoot());
    }
};

TEST_F(TestGuideTest, AStepWaitsForTheOneBeforeItAndShowsOnce) {
    Rearm({FirstZombieComing, FirstKillZombie, FirstBossComing});
    Ask(FirstKillZombie);
    // Refused because FirstZombieComing, the step before it, still has a count of 0.
    EXPECT_FALSE(IsShown());

    Ask(FirstZombieComing);
    // The escape key must not close the step, as the stopped time in the next check shows.
    Play("until TestGuidePanel\nkey escape");
    EXPECT_EQ(Engine::Time::GetScale(), 0);
    Play("tap 20 400");
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    Ask(FirstZombieComing);
    EXPECT_FALSE(IsShown());

    Ask(FirstKillZombie);
    // Asked for while the step before is still open, so it is dropped and not kept for later: its
    // count stays 0 even after the tutorial has been tapped through.
    Ask(FirstBossComing);
    Play("tutorial");
    EXPECT_EQ(Taps(FirstKillZombie), 1);
    EXPECT_EQ(Taps(FirstBossComing), 0);
}

TEST_F(TestGuideTest, OnlyTheCopyTakesTheTapAndItFollowsItsSource) {
    Rearm({FirstOpen});
    const auto source = AddToScreen("{UIRect: {at: fill, inset: [300, 600]}, Button: {}}");
    int performed = 0;
    Ask(
        FirstOpen, [&performed] { ++performed; }, source);
    Play("until TestGuidePanel");
    // Moved while the step is already up, so the copy has to follow. The 200 units make 144 pixels
    // on the screen, which takes the middle from 270 to 126.
    source->SetLocalPosition({-200, 0, 0});
    Play("wait 0.1\ntap 270 480");
    EXPECT_EQ(performed, 0);
    // The second tap must not run the action again.
    Play("tap 126 480\ntap 126 480");
    EXPECT_EQ(performed, 1);
}

TEST_F(TestGuideTest, ATargetThatCannotBeTappedNeverTrapsThePlayer) {
    // In turn: no target, one without a button, one that is inactive, one whose button is off, and
    // one far below the screen. Each must fall back to closing on a tap anywhere, or the player
    // could not go on.
    for (const std::string_view yaml : {"", "{UIRect: {}}", "{active: false, Button: {}}",
                                        "{Button: {interactive: false}}", "{UIRect: {y: -3000}, Button: {}}"}) {
        Rearm({FirstOpen});
        Ask(FirstOpen, {}, yaml.empty() ? nullptr : AddToScreen(yaml));
        Play("until TestGuidePanel.m_ObjTipsClose\ntap 20 400");
        EXPECT_EQ(Taps(FirstOpen), 1) << yaml;
    }
}

TEST_F(TestGuideTest, AStepOpenedFromInsideAnotherKeepsItsAction) {
    Rearm({FirstUpgradeWeapon, FirstCloseWeaponUpgrade});
    bool closed = false;
    Ask(FirstUpgradeWeapon, [&closed] {
        // The step asks for itself from its own action, which must not show it twice; the next
        // one, opened from the same place, must not lose its action when the first closes.
        Ask(FirstUpgradeWeapon);
        Ask(FirstCloseWeaponUpgrade, [&closed] { closed = true; });
    });
    Play("tutorial");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Taps(FirstUpgradeWeapon), 1);
}

// On disk, which is where it matters: the files are written on the file writer's thread.
TEST_F(TestGuideTest, ThePurchaseIsSavedBeforeTheStepCountsAsDone) {
    Rearm({FirstUpgradeFriend});
    // Saves beforehand, so that the record's write seen below comes from the purchase.
    PlayerInfoMgr::Save();
    const auto doneOnDisk = [] {
        const std::string key = Format("\"test_guide_{0}\": 1", static_cast<int>(FirstUpgradeFriend));
        return Base::ReadFile(Testing::DataFolder() / "prefs.json").value_or("").find(key) != std::string::npos;
    };
    // Each write after the purchase, as its new file is about to take the old one's place.
    std::vector<std::string> writes;
    Ask(FirstUpgradeFriend, [&] {
        PlayerInfoMgr::dataDirtyRecorder()->SetIsDirty(true);
        Base::SetWriteStepHook([&](Base::WriteStep step) {
            // Returning true lets the write go on. Other moments of a write are of no interest
            // here.
            if (step != Base::WriteStep::Rename) return true;
            // At this moment the new file still has its temporary name, so the record's one being
            // there tells which of the two is being written.
            const bool record = std::filesystem::exists(PlayerInfoMgr::dataFilePath() + ".tmp");
            writes.push_back(Format("{0}, {1}", record ? "the record" : "the preferences",
                                    doneOnDisk() ? "the step done" : "the step not done"));
            return true;
        });
    });
    Play("until TestGuidePanel\ntap 20 400");
    // The hook refers to locals of this test, so it has to go before they do.
    Base::SetWriteStepHook({});
    // The second entry still says "not done" because the look comes just before the rename that
    // puts the new preferences in place. What matters is that the record is first.
    EXPECT_THAT(writes, testing::ElementsAre("the record, the step not done", "the preferences, the step not done"));
    EXPECT_TRUE(doneOnDisk());
}

TEST_F(TestGuideTest, AnUnfinishedSequenceStartsOverAfterARestart) {
    Rearm({FirstChooseNewWeapom});
    TestGuideMgr::S()->Init();
    // The sequence's last step was undone, so Init sets the ones leading up to it back to 0, while
    // FirstGetWeapon keeps its count.
    EXPECT_EQ(Taps(FirstWantToEquip) + Taps(FirstChooseSecondWeapon), 0);
    EXPECT_EQ(Taps(FirstGetWeapon), 1);
}

// A day lost after its boss came leaves the next day's opening step ready, and its words would call the same day new.
TEST_F(TestGuideTest, ADayIsOpenedOnlyOnThatDayAndALostOneLeadsToTheWorkbench) {
    Engine::Prefs::SetInt("first_lose", 1);
    Rearm({SecondOpen, FirstLose});
    const auto comeHome = [this](int day) {
        Record().currentIdleLevel = day;
        SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
        // Waits for the loading screen to come before it waits for it to go; "gone" alone could
        // pass before the change had begun.
        Play("until LoadingPanel\ngone LoadingPanel\ntutorial");
    };
    comeHome(1);
    EXPECT_EQ(Taps(SecondOpen), 0);
    EXPECT_EQ(Taps(FirstLose), 1);
    comeHome(2);
    EXPECT_EQ(Taps(SecondOpen), 1);
}

// A factory can be bought on the first day, before its step comes up. The step then has nothing to show, and the day
// after's step is the one that opens.
TEST_F(TestGuideTest, TheUnlockStepOfAFactoryAlreadyBoughtIsPassedUnseen) {
    Rearm({FirstUnlcokFriend, SecondOpen});
    Record().UnlcokBasement(0);
    Record().currentIdleLevel = 2;
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
    Play("until LoadingPanel\ngone LoadingPanel\nuntil TestGuidePanel");
    // Counted as done without a tap, while the tip on the screen already belongs to SecondOpen.
    EXPECT_EQ(Taps(FirstUnlcokFriend), 1);
    Play("expect TestGuidePanel.m_TxtTips A new day, and more zombies. Let's go!");
}

// At a start after a while away, the offline earnings open over the home: the home's step waits for them to close, and
// its target then opens the battle's screen on top.
TEST_F(TestGuideTest, TheHomesStepWaitsForTheOfflineEarningsToClose) {
    Engine::Prefs::SetInt("first_lose", 1);
    Rearm({FirstLose});
    UIMgr::S()->OpenTopPanel(UIID::OfflineRewardsPanel, {}, {600});
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
    // The 2 seconds give the step time to show by mistake.
    Play("until LoadingPanel\ngone LoadingPanel\nuntil OfflineRewardsPanel.m_BtnClose\nwait 2");
    EXPECT_FALSE(IsShown());
    Play("tap OfflineRewardsPanel.m_BtnClose\nuntil TestGuidePanel");
    Play("tap TestGuidePanel.m_Target\nuntil StartBattlePanel");
    EXPECT_EQ(Taps(FirstLose), 1);
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(UIID::OfflineRewardsPanel));
}

TEST_F(TestGuideTest, NoStepStopsTimeDuringASceneChange) {
    Rearm({FirstDragonAtk});
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
    // Asked for while the scene is changing, the step is refused for good, not put off: its count
    // is still 0 once loading has ended.
    Ask(FirstDragonAtk);
    Play("until LoadingPanel\ngone LoadingPanel");
    EXPECT_EQ(Taps(FirstDragonAtk), 0);
}

TEST_F(TestGuideTest, TheVeilFadesAwayOnATap) {
    UIMgr::S()->OpenTopPanel(UIID::TestGuideAlaphPanel);
    Play("until TestGuideAlaphPanel\ntap 20 400\nwait 1");
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(UIID::TestGuideAlaphPanel));
}

}  // namespace
}  // namespace Torvane::Game
