/*
 * Checks the parts of the home screen: the task strip, the home panel, the bottom tabs and the day
 * badge. A test sets the day, level or task in the player's record, then opens the panel or sends
 * the event that makes it read them. The strip moves the task id on by itself as time passes, so
 * its tests watch id and rewards together. The badge test boots the whole game once for each
 * screen size.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/ValueExtensions.h"
#include "tests/game/screens/OfferFixture.h"

namespace Torvane::Game {
namespace {

class TaskStrip : public OfferFixture {
protected:
    static const TDTask& Task(int id) { return *TDTaskTable::GetData(id); }

    void ReopenAt(int task) {
        // The old panel is closed and given a step before the id changes, so it cannot act on the
        // new task.
        UIMgr::S()->ClosePanelAsUIID(UIID::IdlePanel);
        Step();
        Record().curTaskID = task;
        Open(UIID::IdlePanel);
    }
};

TEST_F(TaskStrip, ItPaysAsItAdvancesSoLeavingAtOnceLosesNothing) {
    ReopenAt(0);
    Play(Format("expect TaskItem.m_TxtTaskDesc {0}\nexpect TaskItem.m_TxtRewardCount X{1}", Task(0).tips(),
                Task(0).value()));
    ASSERT_TRUE(StepUntil([] { return Record().curTaskID == 1; }, 3));
    // Checked in the very step in which the id moved, as the player may leave right after it.
    EXPECT_EQ(CoinsGained(), Task(0).value());

    // Task 0 is reported again before and after the reopening. Task 1 is current by then, so
    // neither may pay a second time.
    EventSystem::S()->Send(EventID::OnTaskComplete, 0);
    ReopenAt(1);
    EventSystem::S()->Send(EventID::OnTaskComplete, 0);
    Wait(5);
    EXPECT_EQ(Record().curTaskID, 1);
    EXPECT_EQ(CoinsGained(), Task(0).value());
}

TEST_F(TaskStrip, TasksThatAreAllMetComeUpAndPayOneByOne) {
    // One unlocked factory is enough to meet tasks 0, 1 and 2 together.
    Record().UnlcokBasement(0);
    ReopenAt(0);
    const auto strip = Drive::Target("TaskItem.m_ImgGo").Require();
    const float home = strip->GetLocalPosition().x;
    // The list behind this reference keeps growing, so it is taken before the first reward
    // arrives.
    const auto& paid = Heard(EventID::OnReceiveReward);
    ASSERT_TRUE(StepUntil([] { return Record().curTaskID > 0; }, 3));
    // Exactly 1, and not 3, shows that tasks already met are not skipped over in one go.
    EXPECT_EQ(Record().curTaskID, 1);

    Wait(12);
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(CoinsGained(), Task(0).value() + Task(2).value());
    EXPECT_EQ(Record().GetDiamond(), Task(1).value());
    Play("expect TaskItem.m_TxtTaskDesc " + Task(3).tips());
    // After three rounds the strip must be back where it began, with no drift added up.
    EXPECT_NEAR(strip->GetLocalPosition().x, home, 0.01f);
    EXPECT_FALSE(IsShown("TaskItem.m_ImgClear"));
}

TEST_F(TaskStrip, ItIsGoneForGoodAfterTheLastTask) {
    const int last = TDTaskTable::count() - 1;
    ReopenAt(last);
    EventSystem::S()->Send(EventID::OnTaskComplete, last);
    // The coins are there before any time passes. This reward is worked out from the day, unlike
    // that of task 0, which is paid as the table has it.
    EXPECT_EQ(CoinsGained(), ValueExtensions::TaskRewardCoin(Task(last).value(), kDay));
    Wait(3);
    EXPECT_FALSE(IsShown("TaskItem"));

    // The id now lies past the last task, and a panel opened with it must not bring the strip
    // back.
    ReopenAt(Record().curTaskID);
    EXPECT_FALSE(IsShown("TaskItem"));
}

using HomeScreens = OfferFixture;

TEST_F(HomeScreens, HomePanelOffersTheShopAndFreeCoinsByProgress) {
    struct Case {
        int day, level;
        bool hasCoins, hasShop;
    };
    Open(UIID::HomePanel);
    Play("expect HomePanel.m_TxtMapLevel Day.5");
    // The shop comes with day 2. Free coins come with level 5 or with day 3, whichever is reached
    // first.
    for (const auto& [day, level, hasCoins, hasShop] :
         {Case{1, 4, false, false}, {1, 5, true, false}, {2, 4, false, true}, {3, 1, true, true}}) {
        SCOPED_TRACE(Format("day {0}, level {1}", day, level));
        Record().currentIdleLevel = day;
        Record().currentPlayerLevel = level;
        EventSystem::S()->Send(EventID::OnUIUpdatePlayerExp);
        EXPECT_EQ(IsShown("HomePanel.m_BtnAdCoin"), hasCoins);
        EXPECT_EQ(IsShown("HomePanel.m_BtnShop"), hasShop);
    }
    Play("tap HomePanel.m_BtnShop\nuntil StorePanel 1");
}

TEST_F(HomeScreens, OnlyAnOpenTabTakesTheChoice) {
    const auto tab = [](Define::HomeBottom type) {
        return Format("BottomPanel.m_LstBottomBtn[{0}]", static_cast<int>(type));
    };
    // The chosen tab is the one that cannot be tapped, so a button that is not interactive marks
    // the choice.
    const auto isChosen = [&](Define::HomeBottom type) {
        return !Drive::Target(tab(type)).Require()->GetComponent<Engine::Button>()->IsInteractive();
    };
    using enum Define::HomeBottom;
    OpenTemplate("BottomPanel");
    Play("expect " + tab(Idle) + ".m_TxtDays DAY:5");
    EXPECT_TRUE(IsShown(tab(Skill) + ".m_ImgLockIcon"));

    Tap(tab(Skill));
    EXPECT_TRUE(HasToast("Coming soon..."));
    EXPECT_TRUE(isChosen(Idle));

    Tap(tab(Shop));
    EXPECT_TRUE(isChosen(Shop));
    EXPECT_FALSE(isChosen(Idle));
}

class DayBadge : public Testing::GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam and OfSize are static, so both can be used here before the rest of the object
    // exists.
    DayBadge() : GameTest(OfSize(GetParam())) {}

    static Engine::ApplicationOptions OfSize(std::pair<int, int> size) {
        Engine::ApplicationOptions options = DefaultOptions();
        std::tie(options.width, options.height) = size;
        return options;
    }
};

// A taller screen shows more sky over the base, and the badge must still wait in the wave's row, not in the sky.
TEST_P(DayBadge, WaitsInTheWavesRowWhileTheStreetIsAtRest) {
    BootToHome();
    Wait(2);
    const auto panel = UIMgr::S()->FindPanel(UIID::IdlePanel);
    ASSERT_TRUE(panel);
    const auto badge = Engine::GetScreenRect(*panel->Object().FindDescendant("Calendar"));
    const auto row = Engine::GetScreenRect(*panel->Object().Find("Wave"));
    ASSERT_TRUE(badge && row);
    // Within half the row's height of its centre, so the middle of the badge lies inside the row.
    EXPECT_LT(std::abs(badge->GetCenter().y - row->GetCenter().y), row->height / 2);
}

// The shapes run from 3:4 to about 9:20. The last has nearly the shape of the one before it, but
// an odd width.
INSTANTIATE_TEST_SUITE_P(Screens, DayBadge,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(540, 1200),
                                         std::pair(447, 994)));

}  // namespace
}  // namespace Torvane::Game
