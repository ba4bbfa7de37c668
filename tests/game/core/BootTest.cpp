/*
 * Boots the whole game in the test harness and checks what a player would meet on the way to the
 * home scene and around it. Time is simulated: tests step the app, or play small text scripts that
 * wait for panels, tap buttons and compare labels, and then read the managers and the record
 * directly. Anything the start must read, such as a broken table, a save or a screen size, is put
 * in place before Boot. Tests about the running game call BootToHome first.
 */
#include "base/File.h"
#include "engine/app/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/startup/LoadingPanel.h"
#include "game/screens/startup/PrivacyPanel.h"
#include "pellam/kernel/CustomExtensions.h"
#include "pellam/kernel/Run.h"
#include "pellam/tables/TableMetaData.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using BootTest = Testing::GameTest;

TEST_F(BootTest, StartsInOrderAndReachesHomeWithinThreeSeconds) {
    m_Driver.Boot();
    Play("until LogoPanel 0.2");
    // No record exists yet when the logo appears, so code that runs this early must cope with a
    // null PlayerInfoMgr::data().
    EXPECT_EQ(PlayerInfoMgr::data(), nullptr);
    ASSERT_TRUE(StepUntil([] { return SceneLogicMgr::S()->CurSceneEnum() == SceneEnum::Home; }));
    // This is the app's simulated clock, so the limit bounds the waits built into the start and
    // not the speed of the machine.
    EXPECT_LT(m_App.GetSimulatedClock().GetSeconds(), 3);

    const std::vector<std::string> lines = m_Log.GetLines();
    // Each search starts at the line where the last one ended, so the texts must occur in this
    // order, with other lines allowed between them. After a miss, position stays at the end and
    // every later text is reported as missing too; the first failure is the one to look at.
    auto position = lines.begin();
    for (const char* text : {"Init[ApplicationMgr]", "Init[GameMgr]", "ExecuteNode:InitEnvironmentNode",
                             "ExecuteNode:LoadTableNode", "Parse Success TDLevel", "ExecuteNode:InitModuleNode",
                             "ExecuteNode:LoginNode", "OnAllExecuteNodeEnd", "InitWithEmptyData"}) {
        position =
            std::find_if(position, lines.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
        EXPECT_NE(position, lines.end()) << text;
    }
    // The count is exact, so a table that is added to or dropped from the start changes this
    // number.
    EXPECT_EQ(m_Log.Count("Parse Success"), 22);
}

// A template that the package lacks would only show in play, when a factory or a battle first needs it.
class BootOverrideTest : public BootTest, public testing::WithParamInterface<std::array<const char*, 5>> {};

TEST_P(BootOverrideTest, BrokenOverrideTableEndsTheStartAndLeavesTheSave) {
    const auto [table, row, column, value, reason] = GetParam();
    AllowError("");
    WriteSave(R"({"strCoins":"77"})");
    // The bytes are kept before the boot and compared after Quit, so a write during the failed
    // start or on the way out would show up.
    const auto save = Base::ReadFile(PlayerInfoMgr::dataFilePath());
    // The altered copy of the table goes under Res in the data folder, and has to be there before
    // Boot for the start to read it.
    ASSERT_TRUE(Base::WriteFileSafely(Testing::DataFolder() / "Res" / Pellam::TableHelper::GetTableFilePath(table),
                                      Testing::WithCell(Testing::ReadTable(table), row, column, value)));
    m_Driver.Boot();
    // The wait has to succeed before the next line may dereference the optional reason.
    ASSERT_TRUE(StepUntil([&] { return m_App.GetAbortReason().has_value(); }, 5));
    EXPECT_THAT(*m_App.GetAbortReason(), testing::HasSubstr(reason));
    m_App.Quit();
    EXPECT_EQ(Base::ReadFile(PlayerInfoMgr::dataFilePath()), save);
}

// Each set names a table, a row, a column, the new cell and a part of the expected reason. The
// first renames the key player_exp, so a required row goes missing; the other two name a template
// that does not exist. The reason is matched as a substring, so the Enemy case can leave out the
// file and row.
INSTANTIATE_TEST_SUITE_P(Tables, BootOverrideTest,
                         testing::Values(std::array{"DataValue", "player_exp", "ID", "other",
                                                    "config/DataValue.txt:1: there is no row player_exp"},
                                         std::array{"PropBase", "1010100", "Model", "inf",
                                                    "config/PropBase.txt:10: there is no template 'inf'"},
                                         std::array{"Enemy", "1", "Model", "inf", "there is no template 'inf'"}));

TEST_F(BootTest, TruncatedSaveStartsAFreshGameAndIsKept) {
    AllowError("");
    ASSERT_TRUE(Base::WriteFileSafely(PlayerInfoMgr::dataFilePath(), "c2F2ZQ"));
    m_Driver.Boot();
    ASSERT_TRUE(StepUntil([] { return bool(TopInfoPanel::S()); }));
    EXPECT_EQ(Record().GetCoins(), 1000);
    EXPECT_NE(Record().GetChooseWeapon1(), nullptr);
    // The unreadable text is moved aside unchanged, under the save's own name plus a suffix, while
    // play goes on with a new record of 1000 coins and a chosen weapon.
    EXPECT_EQ(Base::ReadFile(PlayerInfoMgr::dataFilePath() + ".unreadable1"), "c2F2ZQ");
}

TEST_F(BootTest, TimeAwayIsOfferedAboveFiveMinutesAndUpToAnHour) {
    // The plainest popup stands in for the offer, under a class entry that notes what it is opened with.
    static std::vector<int> offers;
    // Both objects are static: the captureless lambda can then use offers, and the address handed
    // to AddPanelData stays valid after the test body ends.
    static const PanelClass spy{typeid(PrivacyPanel), [](const Args& args) {
                                    offers.push_back(args.Get<int>(0));
                                    return std::vector<std::string>();
                                }};
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(UIID::OfflineRewardsPanel, &spy, "PrivacyPanel");
    BootToHome();
    const auto comeBackAfter = [&](double seconds) {
        // The time stamp is renewed just before the suspension, so the time away is counted from
        // here and not from an earlier round.
        Record().lastPlayTimeString = CustomExtensions::GetTimeStamp();
        m_App.Suspend(seconds);
        // Some rounds open no popup, so the script only tries the tap; a plain tap would demand a
        // button that is not there.
        Play("wait 1\ntry tap PrivacyPanel.m_BtnOk\ngone PrivacyPanel 1");
    };
    // 300.5 seconds make no offer, 301.5 are offered as 301 whole seconds, and a hundred years are
    // cut to 3600.
    for (const double seconds : {300.5, 301.5, 100 * 365 * 86400.0}) comeBackAfter(seconds);
    // With this preference at 0 the next absence makes no offer, although 1000 seconds lie well
    // within the range. That is why four absences leave two entries.
    Engine::Prefs::SetInt("test_guide_7", 0);
    comeBackAfter(1000);
    EXPECT_THAT(offers, testing::ElementsAre(301, 3600));
}

TEST_F(BootTest, TopBarFollowsTheRecord) {
    BootToHome();
    // A new record has 1000 coins, so this makes 1,234,567, shown as 1.23M. Stamina falls from 30
    // to 25, and 80 of the 100 points needed for level 2 fill the bar to 0.8.
    PropMgr::S()->AddPropByType(Define::PropType::Coin, 1'233'567);
    PropMgr::S()->UsePropByType(Define::PropType::Stamina, 5);
    Record().AddExp(80);
    Play(
        "wait 1\nexpect TopInfoPanel.m_TxtCoin 1.23M\nexpect TopInfoPanel.m_TxtStrength 25/30\ngone "
        "TopInfoPanel.m_ObjMaxStamino 0");
    const auto bar = TopInfoPanel::S()->Object().GetComponentInChildren<Engine::Slider>();
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.8f);

    Record().AddExp(20);
    // The last 20 points complete the level. The bar has to be caught above 0.9 within 0.2
    // seconds, because it is back at 0 once the level changes and a later look could not tell
    // whether it had run to its end.
    EXPECT_TRUE(StepUntil([&] { return bar->GetValue() > 0.9f; }, 0.2)) << "the bar runs to its end first";
    Play("wait 1\nexpect TopInfoPanel.m_TxtPlayerLv 2\ntap TopInfoPanel.m_BtnStrength\nuntil FloatMessagePanel 1");
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(BootTest, OneSceneChangeAtATimeTakesTheTopBarThereAndBack) {
    BootToHome();
    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
    // This request arrives while the first change is still under way and is dropped: FpsMap01
    // becomes the active scene, not Boots.
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Boots);
    Play("until LoadingPanel 1\ngone LoadingPanel 3\ngone TopInfoPanel.m_BtnSetting 0");
    EXPECT_EQ(Engine::Scenes::GetActive()->GetName(), "FpsMap01");
    EXPECT_EQ(UIMgr::S()->FindPanel(UIID::IdlePanel), nullptr);

    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
    Play("until LoadingPanel 1\ngone LoadingPanel 3\nuntil TopInfoPanel.m_BtnSetting 0");
    EXPECT_EQ(SceneLogicMgr::S()->LastSceneEnum(), SceneEnum::FpsMap01);
    EXPECT_NE(UIMgr::S()->FindPanel(UIID::IdlePanel), nullptr);
}

// The loading page waits closed for the next change of scene, without the largest picture of the game.
TEST_F(BootTest, TheLoadingPageIsKeptOnceClosedAndHoldsItsStreetOnlyWhileOpen) {
    // The sprite is looked up anew at each call, since the page gives it up on closing and gets
    // one again on opening.
    const auto street = [](const Handle<LoadingPanel>& page) {
        return page->Object().Find("Street")->GetComponent<Engine::Image>()->GetSprite();
    };
    m_Driver.Boot();
    Play("until LoadingPanel");
    const Handle<LoadingPanel> page = Engine::Scenes::FindComponent<LoadingPanel>();
    // A weak pointer, so that the test does not keep the picture alive itself. When it has expired
    // below, the last owner has let go and the memory is free, which a null sprite on the page
    // alone would not prove.
    const std::weak_ptr<Engine::Sprite> shown = street(page);
    ASSERT_FALSE(shown.expired());

    Play("until IdlePanel\ngone LoadingPanel\nwait 0.1");
    ASSERT_TRUE(page) << "not kept";
    EXPECT_EQ(street(page), nullptr);
    EXPECT_TRUE(shown.expired());

    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
    Play("until LoadingPanel 1");
    // The same component comes back, so the page was reopened and not built a second time, and its
    // picture has been loaded again.
    EXPECT_EQ(Engine::Scenes::FindComponent<LoadingPanel>(), page);
    ASSERT_TRUE(street(page));
    EXPECT_EQ(street(page)->GetTexture()->GetHeight(), 1632);
    Play("gone LoadingPanel 3");
}

TEST_F(BootTest, SplashCallsBackOnceWhetherItRunsOutOrIsSkipped) {
    BootToHome();
    int calls = 0;
    const Args args{Pellam::Run<>([&calls] { ++calls; })};
    UIMgr::S()->OpenTopPanel(UIID::SplashPanel, {}, args);
    // After 2.5 seconds the label stands at 1, and the panel closes by itself within one more
    // second.
    Play("wait 2.5\nexpect SplashPanel.m_TxtClose 1\ngone SplashPanel 1");
    EXPECT_EQ(calls, 1);
    UIMgr::S()->OpenTopPanel(UIID::SplashPanel, {}, args);
    // The wait of 4 seconds outlasts the splash's full run of about 3.5, so a countdown that
    // survived the tap would have called back again and made the count 3.
    Play("until SplashPanel\ntap SplashPanel.m_BtnClose\ngone SplashPanel 0.1\nwait 4");
    EXPECT_EQ(calls, 2);
}

TEST_F(BootTest, PanelsKeepClearOfATallScreensNotch) {
    // 1081 is one pixel more than twice the width of 540. The size is set before Boot so that the
    // UI root is built for it; the panels' top edge then ends up 60 units lower.
    m_App.Resize(540, 1081);
    m_Driver.Boot();
    Step(2);
    EXPECT_EQ(Engine::UIRect::Ensure(UIMgr::S()->uiRoot()->panelRoot())->GetOffsetMax().y, -60);
}

}  // namespace
}  // namespace Torvane::Game
