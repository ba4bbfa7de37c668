/*
 * Checks the store from the shelves to the result panel: what an offer costs, when a box is free,
 * what a draw puts into the record and how the result leaves the screen. The fixture's helpers
 * turn a place on the shelves into a table row, a saved timer and a button path, so the tests
 * speak of places only. A draw goes through a fixed order: buy, wait for the box to open, then
 * confirm or redraw. Diamonds are handed out to the exact amount, so that one charge too many
 * shows in the balance.
 */
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/Moment.h"
#include "game/screens/store/DrawConfirmPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDGameStore.h"
#include "game/tables/TDPropBase.h"
#include "tests/game/screens/OfferFixture.h"

namespace Torvane::Game {
namespace {

// Places on the shelves, which are those in the table.
constexpr int kDailyBox = 0;
constexpr int kTimerBox = 1;
// Coin packs fill the table from here to its end, and the pack test loops over them on that
// assumption.
constexpr int kFirstPack = 3;

class Store : public OfferFixture {
protected:
    static const TDGameStore& Row(int offer) { return *TDGameStoreTable::dataList().at(offer); }
    // Saved data is found by the row's id and not by its place. The reference leads into the live
    // record, so a test can set a box's timer through it.
    static GameStoreSaveData& Saved(int offer) { return *Record().gameStoreDatas.GetData(Row(offer).iD()); }
    static std::string Part(int offer, std::string_view field) {
        return Format("StorePanel.m_LstItem[{0}].{1}", offer, field);
    }
    static std::string Buy(int offer) { return Part(offer, "m_BtnBuy"); }

    // Unlocks a factory first, because boxes are refused as long as there is none.
    void OpenStore(int diamonds) {
        Record().UnlcokBasement(0);
        Record().AddDiamond(diamonds);
        Open(UIID::StorePanel);
    }
    void Expect(int offer, std::string_view field, std::string_view text) {
        Play(Format("expect {0} {1}", Part(offer, field), text));
    }
    // The result can be used only once the box's cover has gone and its entrance has played, so a
    // tap on the panel's buttons has to come after this.
    void AwaitResult() { Play("gone DrawConfirmPanel.m_OpenBoxBg 3\nwait 1"); }
    void Collect() {
        AwaitResult();
        Play("tap DrawConfirmPanel.m_BtnConfirm\ngone DrawConfirmPanel 3\nwait 0.1");
    }
    size_t BoxesOpened() { return Heard(EventID::OnPurchaseItemFinish).size(); }

    void SetUp() override {
        OfferFixture::SetUp();
        // Called for its effect and not its number: listening is in place before a test opens its
        // first box.
        BoxesOpened();
    }
};

TEST_F(Store, CoinPacksCostTheirPriceAndPayForTheDayOfOpening) {
    OpenStore(0);
    // The day moves on while the store is open, but the packs must still pay by kDay, the day on
    // which it was opened.
    Record().currentIdleLevel = kDay + 10;
    for (int pack = kFirstPack; pack < TDGameStoreTable::count(); ++pack) {
        SCOPED_TRACE(pack);
        // Moves the base of CoinsGained up to now, so that each pack is judged by its own payment.
        m_StartCoins = Record().GetCoins();
        // The balance is zero at the start of each round, so this leaves it one diamond short, and
        // the single diamond added later makes it exact.
        Record().AddDiamond(Row(pack).price() - 1);
        Tap(Buy(pack));
        EXPECT_TRUE(HasToast("Diamond is not enough!"));
        EXPECT_EQ(CoinsGained(), 0);

        Record().AddDiamond(1);
        Tap(Buy(pack), 2);
        EXPECT_EQ(Record().GetDiamond(), 0);
        EXPECT_EQ(CoinsGained(), ValueExtensions::PurchaseStoreCoin(Row(pack).count(), kDay));
    }
}

TEST_F(Store, ADoubleTapBuysOneBoxAndOneRedraw) {
    const int price = Row(kTimerBox).price();
    const int redraw = DrawConfirmPanel::GetRedrawPrice(price);
    // Enough is left after the first box to pay for another one. With a price of 150 and a redraw
    // at 135 the start is 420: one box leaves 270, and a second tap that also bought would leave
    // 120.
    OpenStore(price + 2 * redraw);
    Tap(Buy(kTimerBox), 2);
    EXPECT_EQ(Record().GetDiamond(), 2 * redraw);
    EXPECT_EQ(BoxesOpened(), 1u);

    AwaitResult();
    Play(Format("expect DrawConfirmPanel.m_TxtDiaBeforeDis {0}\nexpect DrawConfirmPanel.m_TxtDiaAfterDis {1}", price,
                redraw));
    // By the same numbers one redraw leaves 135, while two would leave nothing.
    Tap("DrawConfirmPanel.m_BtnRedraw", 2);
    EXPECT_EQ(Record().GetDiamond(), redraw);
    EXPECT_EQ(BoxesOpened(), 2u);

    AwaitResult();
    // One diamond less, 134 in the example, is too little for a redraw and also for a new box, so
    // both later taps must leave the balance and the number of boxes alone.
    Record().UseDiamond(1);
    Tap("DrawConfirmPanel.m_BtnRedraw");
    EXPECT_TRUE(HasToast("Diamond is not enough!"));
    Collect();
    Tap(Buy(kTimerBox));
    EXPECT_EQ(Record().GetDiamond(), redraw - 1);
    EXPECT_EQ(BoxesOpened(), 2u);
}

TEST_F(Store, ADrawIsOnDiskBeforeItIsShown) {
    OpenStore(Row(kTimerBox).price());
    Tap(Buy(kTimerBox));
    ASSERT_EQ(BoxesOpened(), 1u);
    // Read straight after the tap, without waiting for the box to open, so the charge, the item
    // and the timer must be saved by then.
    const std::shared_ptr<GameData> saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetDiamond(), 0);
    EXPECT_EQ(saved->propDatas.saveDatas().size(), Record().propDatas.saveDatas().size());
    EXPECT_EQ(saved->gameStoreDatas.GetData(Row(kTimerBox).iD())->boxRemainTime, Saved(kTimerBox).boxRemainTime);
}

TEST(RedrawPrice, RoundsHalvesUp) {
    EXPECT_EQ(DrawConfirmPanel::GetRedrawPrice(150), 135);
    // Nine tenths of 25 are 22.5, which becomes 23. Cutting the fraction off, or rounding halves
    // to even, would give 22.
    EXPECT_EQ(DrawConfirmPanel::GetRedrawPrice(25), 23);
}

TEST_F(Store, TheDailyBoxOpensForWholeVideosUntilTheDaysAreUsedUp) {
    OpenStore(0);
    MissEveryVideo(Buy(kDailyBox));
    EXPECT_EQ(BoxesOpened(), 0u);

    for (int left = 3; left > 0; --left) {
        Expect(kDailyBox, "m_TxtTimeOrCountRemain", Format("{0}/3", left));
        // Two taps must use up one of the day's three and not two, or the next round would read a
        // count too low.
        Watch(Buy(kDailyBox), 2);
        AwaitResult();
        EXPECT_FALSE(IsShown("DrawConfirmPanel.m_BtnRedraw"));
        // Without a redraw button beside it, the confirm button stands in the middle.
        EXPECT_EQ(Drive::Target("DrawConfirmPanel.m_BtnConfirm").Require()->GetLocalPosition().x, 0);
        Collect();
    }
    Tap(Buy(kDailyBox));
    EXPECT_TRUE(HasToast("Today's count is consumed, please wait for tomorrow!"));
    // Long enough for a whole video, so that one started in spite of the refusal would show up as
    // a fourth box.
    Wait(kVideoSeconds);
    EXPECT_EQ(BoxesOpened(), 3u);
}

TEST_F(Store, ATimerBoxTurnsFreeAndAVideoRestartsItsTimerEvenWithTheStoreClosed) {
    const int price = Row(kTimerBox).price();
    // The 40 odd seconds are dropped from the display and leave room for the time that opening the
    // store takes before the minute would change to 04.
    Saved(kTimerBox).boxRemainTime = Moment::FromNow(3 * 3600 + 5 * 60 + 40);
    OpenStore(price);
    Expect(kTimerBox, "m_TxtTimeOrCountRemain", "03H05M");
    Expect(kTimerBox, "m_TxtPrice", Base::ToString(price));

    Saved(kTimerBox).boxRemainTime = Moment::FromNow(2);
    // The timer runs out while the panel is open, which has to turn the price to FREE by itself.
    Wait(4);
    Expect(kTimerBox, "m_TxtPrice", "FREE");
    EXPECT_FALSE(IsShown(Part(kTimerBox, "m_TxtTimeOrCountRemain")));

    Tap(Buy(kTimerBox));
    UIMgr::S()->ClosePanelAsUIID(UIID::StorePanel);
    Wait(kVideoSeconds);
    EXPECT_EQ(BoxesOpened(), 1u);
    EXPECT_NEAR(Saved(kTimerBox).GetBoxRemainTime(), Row(kTimerBox).cDTime(), 2);

    // A redraw that has come free meanwhile asks for a video too.
    AwaitResult();
    Saved(kTimerBox).boxRemainTime.clear();
    Tap("DrawConfirmPanel.m_BtnRedraw");
    UIMgr::S()->ClosePanelAsUIID(UIID::DrawConfirmPanel);
    Wait(kVideoSeconds);
    EXPECT_EQ(BoxesOpened(), 2u);
    // Both draws were free, so the price handed out at the start is still there in full.
    EXPECT_EQ(Record().GetDiamond(), price);
}

TEST_F(Store, BoxesAreRefusedBeforeAnyChargeWhileThereIsNothingToDraw) {
    // OpenStore is passed over on purpose, since it would unlock a factory.
    Record().AddDiamond(500);
    Open(UIID::StorePanel);
    for (const int box : {kDailyBox, kTimerBox}) {
        Tap(Buy(box));
        EXPECT_TRUE(HasToast("Unlock a factory first!"));
        // The refusal comes before the video, so the player doesn't watch one for nothing and the
        // daily count stays at 3.
        EXPECT_FALSE(IsShown("AdPlaceholderCard"));
    }
    EXPECT_EQ(Record().GetDiamond(), 500);
    EXPECT_EQ(Saved(kDailyBox).curItemAdNum, 3);
}

TEST_F(Store, ADuplicateFliesToItsOwnCounterAsClipsAndANewItemJustCloses) {
    struct Case {
        int item, star, icons;
        const char* counter;
    };
    OpenStore(0);
    // Opens the result panel with a made-up draw, without a purchase, so item, stars and the
    // duplicate flag can be chosen freely.
    const auto show = [this](int item, int star, bool isDuplicate) {
        Open(UIID::DrawConfirmPanel, {TDPropBaseTable::GetData(item), Row(kTimerBox).iD(), star, isDuplicate});
        AwaitResult();
        EXPECT_EQ(Drive::Target("DrawConfirmPanel.m_StarsRoot").Require()->GetChildCount(), star);
        Play(Format("expect DrawConfirmPanel.m_TxtNew {0} !", isDuplicate ? "HAS" : "NEW"));
        Tap("DrawConfirmPanel.m_BtnConfirm", 2);
    };

    for (const auto& [item, star, icons, counter] :
         {Case{1010100, 1, 1, "TopUIWeapon"}, {1020100, 3, 9, "TopUIAccessories"}, {1030100, 5, 10, "TopUIClothes"}}) {
        SCOPED_TRACE(counter);
        show(item, star, true);
        // Late enough for the icons to have reached their counter, and early enough for them not
        // to have gone back to their pool.
        Wait(1.45);
        auto flying = Engine::Scenes::FindComponents<WorldUI_Clip>();
        // Icons that are inactive or disabled are not in flight and must not be counted.
        std::erase_if(flying, [](const auto& clip) { return !clip->IsActiveAndEnabled(); });
        ASSERT_EQ(std::ssize(flying), icons);
        const Vector3 target = Drive::Target("TopInfoPanel").Require()->FindDescendant(counter)->GetPosition();
        EXPECT_LT(glm::distance(flying[0]->Object().GetPosition(), target), 0.01f);
        Play("gone DrawConfirmPanel 1\nwait 0.5");
        EXPECT_FALSE(IsShown("TopInfoPanel.m_ObjClipBg"));
    }

    show(1010100, 2, false);
    Wait(0.3);
    EXPECT_FALSE(IsOpen(UIID::DrawConfirmPanel));
    // The panel only shows a draw: even the three duplicates above have left the record's clips at
    // zero.
    EXPECT_EQ(Record().weaponClip + Record().accessoriesClip + Record().clothesClip, 0);
}

TEST_F(Store, ItStocksEachOfferOnceAndGivesTheTopBarBack) {
    OpenStore(0);
    // A second opening must not stock the shelves again, which would leave more than three offers
    // on the first one.
    Open(UIID::StorePanel);
    EXPECT_EQ(Drive::Target("StorePanel.m_TrsRoots[0]").Require()->GetChildCount(), 3);
    EXPECT_FALSE(IsShown("TopInfoPanel.m_BtnSetting"));

    Play("tap StorePanel.m_BtnBack\nwait 0.5");
    EXPECT_TRUE(IsShown("TopInfoPanel.m_BtnSetting"));
    EXPECT_TRUE(WorldUIPanel::S()->isCloseEft);
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));
}

TEST_F(Store, TheStorehouseHasASlotForEachOwnedItem) {
    Record().UnlcokBasement(0);
    OpenTemplate("StoreHousePanel");
    // Nothing is drawn here, so the four slots stand for what the record holds once factory 0 is
    // unlocked.
    EXPECT_EQ(Drive::Target("StoreHousePanel.m_TfRoot").Require()->GetChildCount(), 4);
}

}  // namespace
}  // namespace Torvane::Game
