/*
 * Follows the player from the home screen through preparation into a battle, and checks what is
 * charged and who and what is taken along. Prepare sets the day and opens the panel with a tap.
 * The choice lives in the record, so it is read from there and compared with what the cards show.
 * The later tests check what a panel does to the base beneath it, or to time, while it is open and
 * after it closes.
 */
#include "engine/app/Time.h"
#include "engine/ui/controls/Button.h"
#include "game/screens/battle/StartBattleItems.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "tests/game/screens/battle/ScreensFixture.h"

namespace Torvane::Game {
namespace {

class PreparationTest : public ScreensFixture {
protected:
    void Prepare(int day) {
        Record().currentIdleLevel = day;
        Play("tap IdlePanel.m_BtnGo\nuntil StartBattlePanel.m_BtnFight");
    }
    static std::pair<int, int> Weapons() { return {Record().chooseWeapon1, Record().chooseWeapon2}; }
};

TEST_F(PreparationTest, ADragonDayTakesFiveStaminaOrNone) {
    // One short of the price: the fight is refused as a whole, and the 4 are not taken.
    Record().staminaCounts = 4;
    Prepare(kDragonDay);
    Play("expect StartBattlePanel.m_TxtStrength 5\ntap StartBattlePanel.m_BtnFight");
    Play("until FloatMessageItem\nexpect FloatMessageItem.m_Text Not enough strength");
    EXPECT_EQ(Record().staminaCounts, 4);
    EXPECT_FALSE(SceneLogicMgr::S()->isLoading());

    // The panel is still open, so the refusal must have left its button usable.
    Record().staminaCounts = 5;
    Play("tap StartBattlePanel.m_BtnFight\nuntil GamingPanel");
    EXPECT_EQ(Record().staminaCounts, 0);
}

TEST_F(PreparationTest, ASecondTapOnFightPaysNothing) {
    Prepare(1);
    const auto fight = Shown<Engine::Button>("StartBattlePanel.m_BtnFight");
    // Both clicks raise the signal directly, so a button that is merely disabled would not stop
    // the second. An ordinary day costs 1, and paying twice would leave the maximum less 2.
    fight->clicked();
    fight->clicked();
    Play("until GamingPanel");
    EXPECT_EQ(Record().staminaCounts, Define::MAX_SAMINA - 1);
}

TEST_F(PreparationTest, CandidatesComeStrongestFirstAndGoIntoTheSelectedSlot) {
    PropMgr::S()->AddWeaponById(kRailgun, 1, 1);
    Prepare(2);
    EXPECT_TRUE(IsShown("StartBattlePanel.m_ObjNoCandidate"));
    EXPECT_FALSE(IsShown("TopInfoPanel.m_BtnSetting"));
    // This flag is false while preparation covers the base, and has to be true again once it
    // closes.
    EXPECT_FALSE(WorldUIPanel::S()->isCloseEft);

    const std::string pickFirst = "wait 0.1\ntap StartBattlePanel.m_LstItem[0].m_BtnChoose";
    Play("tap StartBattlePanel.m_BtnWeapon\n" + pickFirst);
    EXPECT_EQ(Weapons(), std::pair(kRailgun, kPistol));
    EXPECT_TRUE(IsShown("StartBattlePanel.m_LstItem[0].m_ObjChoose"));

    // The railgun heads the list although it already sits in slot 1. Picking it for slot 2 swaps
    // the pair instead of carrying it twice: railgun and pistol become pistol and railgun.
    Play("tap StartBattlePanel.m_ItemWeapon2.m_BtnChoose\n" + pickFirst);
    EXPECT_EQ(Weapons(), std::pair(kPistol, kRailgun));
    // The card in the slot that was not tapped has to follow the swap too.
    EXPECT_EQ(Shown<PropCardItemBase>("StartBattlePanel.m_ItemWeapon1.m_PropCard")->id, kPistol);

    Record().UnlcokBasement(0);
    Record().UnlcokBasement(1);
    Play("tap StartBattlePanel.m_ItemFriend.m_BtnChoose\nwait 0.1\ntap StartBattlePanel.m_LstItem[1].m_BtnChoose");
    // The second entry is factory 0, so factory 1 comes before it in the list.
    EXPECT_EQ(Record().chooseFriend, 0);
    EXPECT_FALSE(IsShown("StartBattlePanel.m_LstItem[0].m_ObjChoose"));
    EXPECT_FALSE(m_Log.Has("Already Register"));

    Play("tap StartBattlePanel.m_BtnClose\nwait 0.5");
    EXPECT_TRUE(IsShown("TopInfoPanel.m_BtnSetting"));
    EXPECT_TRUE(WorldUIPanel::S()->isCloseEft);
}

TEST_F(PreparationTest, TheWarehouseOpenedOverItLeavesTheBaseCoveredWhenItCloses) {
    Prepare(2);
    Play("tap TopInfoPanel.m_BtnDiamond\nuntil WarehousePanel.m_BtnSort 2\ntap WarehousePanel.m_btnClose");
    Play("gone WarehousePanel 1\nwait 0.1");
    // Preparation still covers the base, so closing the warehouse must not bring the base's
    // buttons and effects back yet.
    EXPECT_FALSE(IsShown("TopInfoPanel.m_BtnSetting"));
    EXPECT_FALSE(WorldUIPanel::S()->isCloseEft);

    Play("tap StartBattlePanel.m_BtnClose\nwait 0.5");
    EXPECT_TRUE(IsShown("TopInfoPanel.m_BtnSetting"));
    EXPECT_TRUE(WorldUIPanel::S()->isCloseEft);
}

TEST_F(PreparationTest, TheWeaponChoiceShowsBothSlotsAfterAChoiceAndStopsOnlyABattle) {
    PropMgr::S()->AddWeaponById(kSmg, 1, 1);
    PropMgr::S()->AddWeaponById(kRailgun, 1, 1);
    // Level 0 makes an added weapon count as locked. It comes last in the list, and the tap on it
    // below must leave the choice alone.
    Record().propDatas.GetData(kRailgun)->lv = 0;
    UIMgr::S()->OpenPanel(UIID::ChooseWeaponPanel);
    Play(R"(wait 1
            expect ChooseWeaponPanel.m_LstItem[0].m_TxtBtn Using
            expect ChooseWeaponPanel.m_LstItem[2].m_TxtBtn Lock
            tap ChooseWeaponPanel.m_LstItem[2].m_BtnChoose
            tap ChooseWeaponPanel.m_LstItem[1].m_BtnChoose
            expect ChooseWeaponPanel.m_LstItem[1].m_TxtBtn Using)");
    EXPECT_EQ(Weapons(), std::pair(kSmg, kPistol));
    EXPECT_TRUE(IsShown("ChooseWeaponPanel.m_Weapon2.m_ImgIcon"));
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    Play("tap ChooseWeaponPanel.m_BtnClose\nwait 0.5");

    // The argument makes the panel stop time, which the opening without it did not. The stop waits
    // until the panel is up: the scale is still 1 after two steps and 0 a second later. Closing
    // has to set it back to 1.
    UIMgr::S()->OpenPanel(UIID::ChooseWeaponPanel, Args{true});
    Step(2);
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    Wait(1);
    EXPECT_EQ(Engine::Time::GetScale(), 0);
    UIMgr::S()->ClosePanelAsUIID(UIID::ChooseWeaponPanel);
    EXPECT_EQ(Engine::Time::GetScale(), 1);
}

}  // namespace
}  // namespace Torvane::Game
