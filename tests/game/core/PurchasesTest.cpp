/*
 * Runs each purchase function against a new game record and checks three things: the result code
 * it returns, what it changed in the record, and which events it sent. The fixture loads the
 * record and then listens to six events, appending what it hears to one list. A test sets a
 * balance, buys, and compares the list with the expected order. Refused purchases are compared
 * through a text snapshot of the whole record taken just before the call. Set-up therefore has to
 * come before the snapshot and before the list is cleared, or its own traces would be counted as
 * the purchase's.
 */
#include <functional>

#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/Moment.h"
#include "game/events/EventID.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/files/JsonArchive.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using enum PurchaseResult;
using Define::PropType;

// Serves as the key for the factory's saved entry and as the number expected in the events that
// name a factory.
constexpr int kFactory = 1;
constexpr int kWeapon = Define::STARTER_WEAPON_ID;

// A fresh record, with a way to see which of the game's events a purchase sends, in their order.
class PurchasesTest : public Testing::GameTest {
protected:
    // The record is loaded before the listeners are registered, so events sent during loading
    // don't reach m_Sent. An event that isn't in this list goes unnoticed by the order checks, so
    // a new one sent by a purchase has to be added here.
    PurchasesTest() {
        LoadRecord();
        for (const EventID id : {EventID::OnUIUpdatePropCount, EventID::OnUpgradeFactoryLv, EventID::OnUnlockGunFactory,
                                 EventID::OnUnlcokBasement, EventID::OnUpdateBasement, EventID::OnUpdateWeapon}) {
            // The id is captured by value because the handler outlives the loop's variable. The
            // handler's own int parameter is ignored.
            EventSystem::S()->Register(id, {&m_Listener, [this, id](int, const Args& args) {
                                                m_Sent.push_back({id, args});
                                            }});
        }
    }

    // Looks the entry up again on each call, so it still finds the right one after ResetAsNew has
    // run. It dereferences without a check and needs the record to hold this factory.
    static BasementSaveData& Factory() { return *Record().basementDatas.GetData(kFactory); }
    // Adds the weapon at star 1 on first use, so a test can begin with any call that mentions it.
    // Later calls return the same entry with the changes made to it so far.
    static PropSaveData& Weapon() {
        if (!Record().propDatas.HaveProp(kWeapon)) Record().propDatas.AddProp(kWeapon, 1, 1);
        return *Record().propDatas.GetData(kWeapon);
    }
    // Spends the whole balance and then adds the wanted one, through the record's own methods.
    // Several tests compare SentIds after this without clearing m_Sent, so they rely on these two
    // calls sending none of the events listened to.
    static void SetCoins(const BigInteger& coins) {
        Record().UseCoin(BigInteger(Record().GetCoins()));
        Record().AddCoin(coins);
    }
    // Text of the complete record, so a refusal that altered some saved field a test doesn't name
    // still shows up as a difference.
    static std::string Snapshot() { return JsonArchive::ToText(Record()); }
    static void SetDiamonds(int diamonds) {
        Record().UseDiamond(Record().GetDiamond());
        Record().AddDiamond(diamonds);
    }
    // Keeps the order of sending and any repeats, since the tests compare both.
    std::vector<EventID> SentIds() const {
        std::vector<EventID> ids;
        for (const auto& [id, args] : m_Sent) ids.push_back(id);
        return ids;
    }
    // The whole numbers that the first such event carried.
    std::vector<int> ArgsOf(EventID id) const {
        // An event that wasn't sent fails the test here but doesn't end it, as ASSERT can't be
        // used in a function that returns a value. The loop below tests the iterator again, so
        // that case gives an empty list and doesn't dereference the end.
        const auto found = std::ranges::find(m_Sent, id, &Sent::id);
        EXPECT_NE(found, m_Sent.end()) << static_cast<int>(id);
        std::vector<int> numbers;
        for (std::size_t i = 0; found != m_Sent.end() && i < found->args.size(); ++i)
            numbers.push_back(found->args.Get<int>(i));
        return numbers;
    }

    // Holds its own copy of the arguments, because the handler receives them by reference and the
    // test reads them after the purchase has returned.
    struct Sent {
        EventID id;
        Args args;
    };
    std::vector<Sent> m_Sent;

private:
    // Declared after m_Sent and so destroyed before it, while the handlers registered with it
    // append to that list.
    Base::Tracked m_Listener;
};

// A refusal changes nothing in the record, and only spending asks the top bar to look again.
struct Refusal {
    const char* name;
    // Brings a new record to the state just short of what the purchase needs. It runs before the
    // snapshot, so it may change whatever it likes.
    std::function<void()> setUp;
    std::function<PurchaseResult()> buy;
    PurchaseResult expected;
};

// Balances sit one below the price where that is the reason for refusing: 4 stamina for a day that
// costs 5, or 14 diamonds for a pack at 15. Where the limit is the reason, the balance is very
// large, so a lack of money can't be what refuses.
TEST_F(PurchasesTest, RefusalsSayWhyAndChangeNothing) {
    const BigInteger unlockPrice(Factory().GetConfig()->unlockPrice());
    const auto boss = std::ranges::find_if(TDLevelTable::dataList(), &TDLevel::isBoss);
    ASSERT_NE(boss, TDLevelTable::dataList().end());
    // Unlocks through the record directly, without paying, so that a case can set its coins
    // afterwards.
    const auto unlocked = [] { Record().UnlcokBasement(kFactory); };
    const Refusal cases[] = {
        {"unlock, short of coins", [&] { SetCoins(unlockPrice - 1); }, [] { return UnlockFactory(Factory()); },
         TooFewCoins},
        {"unlock, already unlocked",
         [&] {
             unlocked();
             SetCoins(unlockPrice);
         },
         [] { return UnlockFactory(Factory()); }, AtLimit},
        {"factory level, locked", [] { SetCoins(1'000'000); },
         [] { return BuyFactoryLevel(Factory(), FactoryCounter::Screen); }, Locked},
        {"factory level, the last",
         [&] {
             unlocked();
             Factory().lv = Factory().GetConfig()->maxLv();
             SetCoins(1'000'000'000);
         },
         [] { return BuyFactoryLevel(Factory(), FactoryCounter::World); }, AtLimit},
        {"factory level, short of coins",
         [&] {
             unlocked();
             // Has to follow the unlocking, so that the price is read from the factory in the
             // state in which it will be sold.
             SetCoins(Factory().GetUpgradePrice() - 1);
         },
         [] { return BuyFactoryLevel(Factory(), FactoryCounter::World); }, TooFewCoins},
        {"weapon level, the last",
         [] {
             Weapon().lv = Weapon().maxLv;
             SetCoins(1'000'000'000);
         },
         [] { return BuyWeaponLevel(Weapon()); }, AtLimit},
        {"weapon level, short of coins", [] { SetCoins(WeaponLevelPrice(Weapon()) - 1); },
         [] { return BuyWeaponLevel(Weapon()); }, TooFewCoins},
        {"star, a clip short", [] { Weapon().clip = ValueExtensions::AdvancePropClipNum(1) - 1; },
         [] { return RaiseStar(Weapon()); }, TooFewClips},
        // Spending stamina starts its recovery, so that the refusal finds it running.
        {"battle of a dragon day, a point short",
         [] { PropMgr::S()->UsePropByType(PropType::Stamina, Record().GetSamina() - 4); },
         [&] { return PayForBattle(**boss); }, TooFewStamina},
        {"coins, a diamond short", [] { SetDiamonds(14); }, [] { return BuyCoinPack(15, 900); }, TooFewDiamonds},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // Each case starts from a new record, so no coins, levels or clips carry over from the
        // case before.
        PlayerInfoMgr::ResetAsNew();
        refusal.setUp();
        const std::string before = Snapshot();
        // Drops what the set-up sent, leaving only the events of the refused purchase.
        m_Sent.clear();

        EXPECT_EQ(refusal.buy(), refusal.expected);
        EXPECT_EQ(Snapshot(), before);
        for (const EventID id : SentIds()) EXPECT_EQ(id, EventID::OnUIUpdatePropCount);
    }
}

TEST_F(PurchasesTest, UnlockingPaysGrantsAndTellsTheFactory) {
    // The 7 coins above the price have to be left over, which shows that exactly the price was
    // taken.
    SetCoins(BigInteger(Factory().GetConfig()->unlockPrice()) + 7);
    ASSERT_EQ(UnlockFactory(Factory()), Done);
    EXPECT_EQ(Record().GetCoins(), 7);
    EXPECT_EQ(Factory().lv, 1);
    EXPECT_EQ(Record().chooseFriend, kFactory);
    EXPECT_TRUE(Record().propDatas.HaveProp(Factory().weaponBaseId));
    EXPECT_EQ(SentIds(), (std::vector{EventID::OnUIUpdatePropCount, EventID::OnUpgradeFactoryLv,
                                      EventID::OnUnlockGunFactory, EventID::OnUnlcokBasement}));
    EXPECT_EQ(ArgsOf(EventID::OnUnlcokBasement), std::vector{kFactory});
}

TEST_F(PurchasesTest, AFactoryLevelIsAnnouncedAsItsCounterSays) {
    Record().UnlcokBasement(kFactory);
    for (const auto& [counter, news, args] :
         {std::tuple{FactoryCounter::World, EventID::OnUnlcokBasement, std::vector<int>{}},
          std::tuple{FactoryCounter::Screen, EventID::OnUpdateBasement, std::vector{kFactory}}}) {
        // The second counter starts from the level that the first one reached, so both the level
        // and the price are read again in each round.
        const int level = Factory().lv;
        SetCoins(Factory().GetUpgradePrice());
        m_Sent.clear();
        ASSERT_EQ(BuyFactoryLevel(Factory(), counter), Done);
        EXPECT_EQ(Record().GetCoins(), 0);
        EXPECT_EQ(Factory().lv, level + 1);
        EXPECT_EQ(SentIds(), (std::vector{EventID::OnUIUpdatePropCount, EventID::OnUpgradeFactoryLv, news}));
        EXPECT_EQ(ArgsOf(news), args);
    }
}

TEST_F(PurchasesTest, AWeaponLevelCostsItsPrice) {
    const BigInteger price = WeaponLevelPrice(Weapon());
    // The weapon is new and at level 1, hence the 1 given to the price formula.
    EXPECT_EQ(price, ValueExtensions::UpgradePropPrice(1, BigInteger(Weapon().GetConfig()->upgradePrice())));
    SetCoins(price);
    ASSERT_EQ(BuyWeaponLevel(Weapon()), Done);
    EXPECT_EQ(Record().GetCoins(), 0);
    EXPECT_EQ(Weapon().lv, 2);
    EXPECT_EQ(SentIds(), (std::vector{EventID::OnUIUpdatePropCount, EventID::OnUpdateWeapon}));
    EXPECT_EQ(ArgsOf(EventID::OnUpdateWeapon), std::vector{kWeapon});
}

TEST_F(PurchasesTest, AStarCostsItsClips) {
    const int need = ValueExtensions::AdvancePropClipNum(1);
    Weapon().clip = need - 1;
    EXPECT_EQ(CanRaiseStar(Weapon()), TooFewClips);
    // Two clips more than the price, so that 2 remain after the star is raised.
    Weapon().clip = need + 2;
    EXPECT_EQ(CanRaiseStar(Weapon()), Done);
    ASSERT_EQ(RaiseStar(Weapon()), Done);
    EXPECT_EQ(Weapon().star, 2);
    EXPECT_EQ(Weapon().clip, 2);
    EXPECT_EQ(SentIds(), std::vector{EventID::OnUpdateWeapon});

    // The last star has no price that can be met, and raising it changes nothing.
    Weapon().star = Define::MAX_STAR;
    EXPECT_EQ(CanRaiseStar(Weapon()), TooFewClips);
    EXPECT_EQ(RaiseStar(Weapon()), Done);
    EXPECT_EQ(Weapon().star, Define::MAX_STAR);
}

TEST_F(PurchasesTest, ADragonDayCostsFiveStaminaAndAnyOtherOne) {
    for (const auto& day : TDLevelTable::dataList()) {
        const int price = day->isBoss() ? 5 : 1;
        EXPECT_EQ(BattleStaminaPrice(*day), price) << day->iD();
        // Adds what the day costs before paying, so that the loop can go through the whole table
        // without running out.
        Record().AddStamina(price);
        const int before = Record().GetSamina();
        ASSERT_EQ(PayForBattle(*day), Done);
        EXPECT_EQ(Record().GetSamina(), before - price);
    }
}

TEST_F(PurchasesTest, ABoxIsCheckedBeforeItIsPaidFor) {
    AllowError("Failed to OpenPanel");
    const auto config = TDGameStoreTable::GetData(2);
    const auto box = Record().gameStoreDatas.GetData(2);
    const auto price = config->price();
    // Enough diamonds from the start, so the first two refusals come from the contents and the
    // limit and not from the price.
    SetDiamonds(price);
    StoreMgr::S()->Init();
    EXPECT_EQ(BuyBox(config, box, price), NothingToGive);

    Record().UnlcokBasement(kFactory);
    // Init runs again after the unlocking, because the store worked out what it can give while no
    // factory was open.
    StoreMgr::S()->Init();
    box->curItemAdNum = 0;
    EXPECT_EQ(BuyBox(config, box, price), AtLimit);
    box->ResetCurItemAdNum();
    // One diamond more than the balance, which stays whole.
    EXPECT_EQ(BuyBox(config, box, price + 1), TooFewDiamonds);
    EXPECT_EQ(Record().GetDiamond(), price);

    // While waiting time remains the box is paid for in diamonds. Once that time has passed, the
    // same call returns ForVideo.
    box->boxRemainTime = Moment::FromNow(60);
    ASSERT_EQ(BuyBox(config, box, price), Done);
    EXPECT_EQ(Record().GetDiamond(), 0);
    EXPECT_EQ(box->GetBoxRemainTime(), config->cDTime()) << "the box waits again";

    // Once free, it asks for a video and takes nothing yet.
    box->boxRemainTime = Moment::FromNow(-1);
    const std::string beforeVideo = Snapshot();
    EXPECT_EQ(BuyBox(config, box, price), ForVideo);
    EXPECT_EQ(Snapshot(), beforeVideo);
}

TEST_F(PurchasesTest, CoinsCostDiamonds) {
    SetDiamonds(15);
    SetCoins(0);
    ASSERT_EQ(BuyCoinPack(15, 900), Done);
    EXPECT_EQ(Record().GetDiamond(), 0);
    EXPECT_EQ(Record().GetCoins(), 900);
    // Two balances change, and the count event is sent twice.
    EXPECT_EQ(SentIds(), (std::vector{EventID::OnUIUpdatePropCount, EventID::OnUIUpdatePropCount}));
}

}  // namespace
}  // namespace Torvane::Game
