/*
 * Checks the panel that hands out amounts and items at will, by filling its fields, pressing its
 * buttons and reading the player's record. SaveWith changes one field and leaves the others as the
 * panel filled them, so a single save grants those amounts too.
 */
#include "engine/ui/Pointer.h"
#include "engine/ui/controls/TextField.h"
#include "game/tables/TDLevel.h"
#include "tests/game/screens/OfferFixture.h"

namespace Torvane::Game {
namespace {

class CheatPanel : public OfferFixture {
protected:
    void SaveWith(std::string_view field, std::string text) {
        Open(UIID::TestPanel);
        Drive::Target(Format("TestPanel.{0}", field)).Require()->GetComponent<Engine::TextField>()->SetText(text);
        Tap("TestPanel.m_BtnSave");
    }
};

TEST_F(CheatPanel, SavingGrantsTheAmountsAndKeepsTheDayWithinTheTable) {
    SaveWith("m_Ipt1", "100000");
    // The day is held to the table's last row, while stamina may go far past its maximum.
    EXPECT_EQ(Record().currentIdleLevel, TDLevelTable::count());
    EXPECT_EQ(CoinsGained(), BigInteger("9999999999999999"));
    EXPECT_EQ(Record().GetDiamond(), 999999);
    EXPECT_EQ(Record().GetSamina(), Define::MAX_SAMINA + 100000);
    EXPECT_FALSE(IsOpen(UIID::TestPanel));

    SaveWith("m_Ipt1", "-3");
    EXPECT_EQ(Record().currentIdleLevel, 1);
}

TEST_F(CheatPanel, AFieldThatIsNoNumberChangesNothing) {
    for (const char* field : {"m_Ipt1", "m_Ipt3", "m_Ipt4"}) {
        // One bad field stops the whole save, so the amounts in the good fields are not granted
        // either. The panel stays open and has to be closed by hand.
        SaveWith(field, "lots");
        EXPECT_EQ(CoinsGained(), 0) << field;
        EXPECT_EQ(Record().GetDiamond(), 0) << field;
        Play("tap TestPanel.m_BtnClose\nwait 0.1");
    }
}

TEST_F(CheatPanel, GrantsRaiseStarsAndNeverLowerThem) {
    constexpr int kRailgun = 101080300;
    Open(UIID::TestPanel);
    Tap("TestPanel.m_BtnUnlcokAllProp1");
    const auto railgun = Record().propDatas.GetData(kRailgun);
    ASSERT_TRUE(railgun);
    // The larger grant goes first, so the second would lower the stars if it simply set them.
    Tap("TestPanel.m_BtnUnlcokAllProp3");
    Tap("TestPanel.m_BtnUnlcokAllProp2");
    EXPECT_EQ(railgun->star, 3);

    for (const auto& row : Drive::Target("TestPanel.m_Layout").Require()->GetChildren()) {
        // The fifth button in a row gives five stars. Its text starts with the item's id, which is
        // how the railgun's row is found.
        const auto fiveStars = row->GetChild(4);
        if (Engine::FindShownText(*fiveStars)->starts_with(Base::ToString(kRailgun)))
            Engine::Pointer::SendClick(fiveStars);
    }
    EXPECT_EQ(railgun->star, 5);
}

}  // namespace
}  // namespace Torvane::Game
