/*
 * Drives the armoury's screens with scripted taps and compares what they show with the saved
 * record, which the tests prepare first and read back afterwards. The fixture boots to the home
 * screen before each test, and its helpers read live save data, so a price changes as soon as a
 * level is bought. Balances are set to exact amounts, so that a double charge shows in what is
 * left.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/screens/armoury/ArmouryParts.h"
#include "game/screens/armoury/UpgradePropPanel.h"
#include "game/screens/armoury/UpgradePropStarPanel.h"
#include "game/screens/armoury/WarehousePanel.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDPropBase.h"
#include "game/world/fx/RenderCamMgr.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using Engine::Scenes::FindComponent;
using Engine::Scenes::FindComponents;

constexpr int kPistol = Define::STARTER_WEAPON_ID;
constexpr int kTwinGuns = 101020100;
constexpr int kRailgun = 101080300;

class ArmouryTest : public Testing::GameTest {
protected:
    ArmouryTest() { BootToHome(); }

    static PropSaveData& Item(int id) { return *Record().propDatas.GetData(id); }
    static BasementSaveData& Factory(int id) { return *Record().basementDatas.GetData(id); }
    // Follows the item's current level, so a price needed for a later comparison must be read
    // before the upgrade is tapped.
    static BigInteger PriceOf(int id) {
        return ValueExtensions::UpgradePropPrice(Item(id).lv, BigInteger(Item(id).GetConfig()->upgradePrice()));
    }
    // Spends the whole balance before adding, so the result is exactly `coins`, whatever the save
    // held.
    static void SetCoins(const BigInteger& coins) {
        Record().UseCoin(BigInteger(Record().GetCoins()));
        Record().AddCoin(coins);
    }
    static int CountModels() { return RenderCamMgr::S()->transFreaksRoot()->GetChildCount(); }
    // How far the lowest of the shown models is above the stage it should stand on.
    static float HeightOverStage() {
        const Handle<SceneObject> turntable = RenderCamMgr::S()->transFreaksRoot();
        Engine::Bounds bounds;
        for (const auto& renderer : turntable->GetComponentsInChildren<Engine::MeshRenderer>()) {
            // Only each renderer's lowest corner goes in, so of these bounds just the minimum
            // means anything.
            bounds.Include(renderer->GetBounds().min);
        }
        return bounds.min.y - turntable->GetParent()->FindDescendant("Stage")->GetPosition().y;
    }

    void Open(UIID panel, const Args& args) {
        UIMgr::S()->OpenPanel(panel, args);
        Wait(0.6);
    }
    // The script's `text` command returns what the toast says followed by a line break, hence the
    // one added here.
    void ExpectToast(const std::string& text) {
        EXPECT_EQ(Play("until FloatMessageItem\ntext FloatMessageItem"), text + "\n");
    }
};

TEST_F(ArmouryTest, EachWeaponLevelCostsItsPriceAndNothingIsPaidForARefusal) {
    // One coin over the price: the first tap buys level 2 and leaves 1, and the second is refused
    // without touching it.
    SetCoins(PriceOf(kPistol) + 1);
    Open(UIID::UpgradePropPanel, {false, kPistol, false});
    Play("tap UpgradePropPanel.m_BtnUpgrade\ntap UpgradePropPanel.m_BtnUpgrade\nexpect UpgradePropPanel.m_TxtLv 2");
    EXPECT_EQ(Record().GetCoins(), 1);
    ExpectToast(TDLanguageTable::Get("not_enough_coin"));

    Item(kPistol).maxLv = 3;
    SetCoins(PriceOf(kPistol) * 100);
    // Worked out at level 2, before the tap raises the level and with it the price: 100 prices
    // less one leaves 99.
    const BigInteger left = PriceOf(kPistol) * 99;
    // Reaching level 3 hides the button at once. The earlier toast must be gone before the next
    // call, or its text would be read instead of the new one.
    Play("tap UpgradePropPanel.m_BtnUpgrade\ngone UpgradePropPanel.m_BtnUpgrade 0\ngone FloatMessageItem");
    FindComponent<UpgradePropPanel>()->OnClickUpgrade();  // As the tutorial's copy of the button does.
    EXPECT_EQ(Record().GetCoins(), left);
    ExpectToast(TDLanguageTable::Get("max_lv"));
}

TEST_F(ArmouryTest, BrowsingWeaponsGoesRoundAndLeavesOnlyTheShownModels) {
    Open(UIID::UpgradePropPanel, {false, kPistol, false});
    // With a single weapon owned there is nowhere to go, yet the arrow stays.
    Play("tap UpgradePropPanel.m_BtnNext\nuntil UpgradePropPanel.m_BtnNext 0");

    for (const int id : {kTwinGuns, kRailgun}) PropMgr::S()->AddWeaponById(id, 1, 1);
    // The ring runs pistol, twin guns, railgun: Last from the pistol wraps to the railgun, and
    // Next from there wraps back. The twin guns stand as two models, so a model left over from the
    // previous weapon would make a count too high.
    const std::tuple<const char*, int, int> steps[] = {
        {"Last", kRailgun, 1}, {"Next", kPistol, 1}, {"Next", kTwinGuns, 2}, {"Next", kRailgun, 1}};
    for (const auto& [arrow, id, models] : steps) {
        Play(Format("tap UpgradePropPanel.m_Btn{0}\nwait 0.4\nexpect UpgradePropPanel.m_TxtName {1}", arrow,
                    Item(id).GetConfig()->name()));
        EXPECT_EQ(CountModels(), models);
        EXPECT_NEAR(HeightOverStage(), 0, 0.02f) << id;
    }
    Play("tap UpgradePropPanel.m_BtnClose\nwait 1");
    EXPECT_EQ(CountModels(), 0);
}

TEST_F(ArmouryTest, ASoldierIsLevelledAndBrowsingSkipsLockedFactories) {
    for (const int id : {1, 3}) Factory(id).AddLv();
    const auto& updates = Heard(EventID::OnUpdateBasement);
    Open(UIID::UpgradePropPanel, {true, 3, true});
    EXPECT_FALSE(WorldUIPanel::S()->isCloseEft);

    // Pays for exactly one level. Next goes from factory 3 round to 1, passing 0, which is still
    // at level 0; the first tap takes factory 1 to level 2, and the second finds no coins and so
    // sends no further update.
    SetCoins(Factory(1).GetUpgradePrice());
    Play(
        "tap UpgradePropPanel.m_BtnNext\nwait 0.4\ntap UpgradePropPanel.m_BtnUpgrade\ntap "
        "UpgradePropPanel.m_BtnUpgrade");
    EXPECT_EQ(Factory(1).lv, 2);
    EXPECT_EQ(Factory(0).lv, 0);
    EXPECT_EQ(Record().GetCoins(), 0);
    EXPECT_EQ(updates.size(), 1u);

    Play("tap UpgradePropPanel.m_BtnClose\nwait 1");
    EXPECT_TRUE(WorldUIPanel::S()->isCloseEft);
}

TEST_F(ArmouryTest, BrowsingReachesEveryFactoryWhenSomeWereSkippedOver) {
    for (const int id : {0, 1, 4}) Factory(id).AddLv();
    // Factories 2 and 3 stay locked, so the ring is 0, 1, 4: forward from 1 jumps to 4, and
    // backward from 0 wraps to 4.
    const std::tuple<int, bool, int> steps[] = {{0, true, 1},  {1, true, 4},  {4, true, 0},
                                                {0, false, 4}, {4, false, 1}, {1, false, 0}};
    for (const auto& [from, isNext, to] : steps) EXPECT_EQ(FindNeighbourFactory(from, isNext), to) << from << isNext;
}

TEST_F(ArmouryTest, RepeatedTapsBuyOneStar) {
    Item(kPistol).AddClip(70);
    Open(UIID::UpgradePropPanel, {false, kPistol, false});
    Play(
        "tap UpgradePropPanel.m_BtnAdvance\nuntil UpgradePropStarPanel\ntap UpgradePropStarPanel.m_BtnAdvance\nwait 1");
    // Two more requests while the success screen is already up: the button's handler again, then
    // the screen itself. The star is still 1 here, because it is granted only while that screen
    // runs.
    FindComponent<UpgradePropStarPanel>()->OnClickAdvance();
    UIMgr::S()->OpenTopPanel(UIID::UpgradePropStarSuccessPanel, {}, {kPistol, false});
    EXPECT_EQ(Item(kPistol).star, 1);

    Play("until UpgradePropStarSuccessPanel.m_BtnClose\nwait 3\ntap UpgradePropStarSuccessPanel.m_BtnClose");
    EXPECT_EQ(Item(kPistol).star, 2);
    // One star costs 10 of the 70 clips, leaving 60, and the next one asks for 50. A second
    // purchase would have shown in both figures.
    Play("expect UpgradePropStarPanel.m_TxtClip 60/50");
}

TEST_F(ArmouryTest, ARefusedStarLeavesAWayOutAndAnAbandonedOneCostsNothing) {
    // One clip short of the 10 that the star costs, so the screen can't grant it but must still
    // offer its close button.
    Item(kPistol).AddClip(9);
    Open(UIID::UpgradePropStarSuccessPanel, {kPistol, false});
    Play(
        "until UpgradePropStarSuccessPanel.m_BtnClose 3\ntap UpgradePropStarSuccessPanel.m_BtnClose\ngone "
        "UpgradePropStarSuccessPanel 1");

    Item(kPistol).AddClip(1);
    Open(UIID::UpgradePropStarSuccessPanel, {kPistol, false});
    UIMgr::S()->ClosePanelAsUIID(UIID::UpgradePropStarSuccessPanel);
    // Long enough for a payment still pending after the close to show up; the 9 + 1 clips must all
    // be there.
    Wait(5);
    EXPECT_EQ(Item(kPistol).clip, 10);
}

TEST_F(ArmouryTest, TheWarehouseSortsWhatIsOwnedAndOpensOnlyThat) {
    PropMgr::S()->AddWeaponById(kTwinGuns, 1, 3);
    PropMgr::S()->AddWeaponById(kRailgun, 1, 1);
    Item(kPistol).AddLv();
    // The item tapped before the switch to weapons isn't owned, so the detail screen must not
    // open.
    Play(
        "tap TopInfoPanel.m_BtnDiamond\nuntil WarehousePanel\ntap WarehouseItem\ngone UpgradePropPanel 0\ntap "
        "WarehousePanel.m_BtnWeapon");

    // Only the twin guns have more than one star, and only the pistol is above level 1. The other
    // two weapons tie in those orders, and the railgun then comes before the twin guns or the
    // pistol, as it does by quality.
    const std::pair<std::string, std::vector<int>> orders[] = {{"Stars", {kTwinGuns, kRailgun, kPistol}},
                                                               {"Level", {kPistol, kRailgun, kTwinGuns}},
                                                               {"Quality", {kRailgun, kTwinGuns, kPistol}},
                                                               {"Type", {kPistol, kTwinGuns, kRailgun}}};
    for (const auto& [order, expected] : orders) {
        Play("tap WarehousePanel.m_BtnSort\nwait 0.1\ntap WarehousePanel.m_Btn" + order +
             "\ngone WarehousePanel.m_ObjSortBg 0");
        std::vector<int> shown;
        for (const auto& item : FindComponents<WarehouseItem>()) shown.push_back(item->card()->id);
        EXPECT_EQ(shown.size(), TDPropBaseTable::GetPropByType(Define::PropType::Weapon).size());
        // The list holds every weapon in the table, owned or not. Cutting it to three checks that
        // the owned ones come first and in the right order.
        shown.resize(expected.size());
        EXPECT_EQ(shown, expected) << order;
    }
    // The last order applied was Type, which puts the pistol first.
    Play("tap WarehouseItem\nuntil UpgradePropPanel\nexpect UpgradePropPanel.m_TxtName " +
         Item(kPistol).GetConfig()->name());
}

TEST_F(ArmouryTest, TheEquipmentScreenEquipsOnlyWhatIsOwned) {
    for (const int id : {0, 1}) Factory(id).AddLv();
    const int ownGear = Factory(0).accessoriesId;
    const int otherGear = Factory(1).accessoriesId;
    // Only factory 0's gear becomes owned; factory 1 keeps wearing gear that the player doesn't
    // have until the owned piece is tapped.
    PropMgr::S()->AddPropById(ownGear, 1, 2);
    Open(UIID::WeaponSystemPanel, {1});

    const std::string gearTab = "WeaponSystemPropView.m_LstButton[1]";
    // The new piece marks its tab with a red point, and opening the tab clears both the point and
    // the item's `firstShow`.
    Play("until " + gearTab + ".m_ObjRedPoint 0\ntap " + gearTab + "\ngone " + gearTab + ".m_ObjRedPoint 0\nwait 0.1");
    EXPECT_FALSE(Item(ownGear).firstShow);
    ASSERT_EQ(Factory(1).accessoriesId, otherGear);
    Play("tap WeaponSystemPropItem\nuntil WeaponSystemPropItem.m_ObjChoose 0");
    EXPECT_EQ(Factory(1).accessoriesId, ownGear);

    // Next wraps from factory 1 to 0, so the coins match factory 0's price: one upgrade takes it
    // to level 2 and leaves nothing.
    SetCoins(Factory(0).GetUpgradePrice());
    Play(
        "tap WeaponSystemPanel.m_BtnNext\nwait 0.4\ntap WeaponSystemPanel.m_BtnUpgrade\nexpect "
        "WeaponSystemPanel.m_TxtLV Lv.2");
    EXPECT_EQ(Record().GetCoins(), 0);
    Play("tap WeaponSystemPropItem.m_BtnInfo");
    ExpectToast("Coming soon...");
}

}  // namespace
}  // namespace Torvane::Game
