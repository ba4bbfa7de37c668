/*
 * Checks how the record changes when props, stamina, store boxes and task rewards pass through
 * their managers. A fixture loads a record without booting the game, and the tests then call the
 * managers and read the results from that shared record. Where a call must change nothing, the
 * record is saved first and its dirty flag examined afterwards. Where chance or tuning would blur
 * the result, the test parses a table of its own or draws often enough for the weights to show.
 */
#include "engine/app/Prefs.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/record/Moment.h"
#include "game/screens/home/TaskMgr.h"
#include "game/tables/GameTables.h"
#include "pellam/kernel/EventSystem.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using Define::PropType;

class EconomyTest : public Testing::GameTest {
protected:
    // Members are initialised before this body runs, so the PropMgr handle is obtained before the
    // record is loaded. The tests therefore have to call whatever Init they need themselves.
    EconomyTest() { LoadRecord(); }

    const Handle<PropMgr> m_Props = PropMgr::S();
};

TEST_F(EconomyTest, FreshRecordGetsTheStarterEvenWhenThePreferencesRememberAnother) {
    // The preference claims that the first props were already given, yet Init has to go by the
    // record, or a player with a new record would have no weapon.
    Engine::Prefs::SetInt("FirstInitProp", 1);
    m_Props->Init();
    ASSERT_NE(Record().GetChooseWeapon1(), nullptr);
    EXPECT_EQ(Record().chooseWeapon1, Define::STARTER_WEAPON_ID);
    EXPECT_NE(m_Props->GetIconSprite(Define::STARTER_WEAPON_ID), nullptr);
    EXPECT_NE(m_Props->GetPropCardBg(Define::PropQuality::Epic), nullptr);
}

TEST_F(EconomyTest, CountersSaturateAndBadGrantsChangeNothing) {
    // 2^64 + 1 has 1 in its low 64 bits. Narrowing it carelessly would add a single diamond, or
    // let the use below succeed at the price of one; instead the counter stops at INT32_MAX and
    // the use is refused.
    const BigInteger huge = (BigInteger(1) << 64) + 1;
    EXPECT_TRUE(m_Props->AddPropByType(PropType::Diamond, 5));
    EXPECT_TRUE(m_Props->AddPropByType(PropType::Diamond, huge));
    EXPECT_FALSE(m_Props->UsePropByType(PropType::Diamond, huge));
    EXPECT_EQ(Record().GetDiamond(), INT32_MAX);

    // Saving clears the flag set by the diamonds, so a dirty record at the end could only come
    // from one of the five grants that follow.
    PlayerInfoMgr::Save();
    EXPECT_FALSE(m_Props->AddPropByType(PropType::Weapon, 1));
    EXPECT_FALSE(m_Props->AddPropById(0, -1));
    EXPECT_FALSE(m_Props->AddPropById(4242, 1));
    EXPECT_FALSE(m_Props->AddWeaponById(4242, 1, 1));
    EXPECT_FALSE(m_Props->AddWeaponById(Define::STARTER_WEAPON_ID, -1, 1));
    EXPECT_FALSE(Record().GetIsDataDirty());
}

TEST_F(EconomyTest, SpareCopiesOfAWeaponBecomeItsClips) {
    constexpr int kId = Define::STARTER_WEAPON_ID;
    EXPECT_TRUE(m_Props->AddWeaponById(kId, 3, 1));
    EXPECT_FALSE(m_Props->AddWeaponById(kId, 4, 1));
    EXPECT_TRUE(m_Props->AddWeaponById(kId, 1, 2));
    EXPECT_EQ(Record().GetChooseWeapon1()->clip, 6);
    EXPECT_EQ(Record().GetChooseWeapon1()->star, 2);
}

TEST_F(EconomyTest, StaminaComesBackAPointAMinuteUpToItsCap) {
    // The minute starts with the first use, and the second use 30 seconds later does not restart
    // it. At 59 seconds stamina is still 28, at 62 it is 29. By 192 seconds two further minutes
    // have passed, but the cap of 30 lets only one point in.
    ASSERT_TRUE(m_Props->UsePropByType(PropType::Stamina, 1));
    Wait(30);
    ASSERT_TRUE(m_Props->UsePropByType(PropType::Stamina, 1));
    Wait(29);
    EXPECT_EQ(Record().GetSamina(), 28);
    Wait(3);
    EXPECT_EQ(Record().GetSamina(), 29);
    Wait(130);
    EXPECT_EQ(Record().GetSamina(), 30);
}

TEST_F(EconomyTest, StaminaThatFellDueWhileAwayIsCredited) {
    // dueIn is when the next point falls due, in seconds from now. At -555 one point is due and
    // 555 / 60 adds nine more, which makes 10; the 15 seconds left over leave 45 until the next. A
    // due time more than a minute ahead, like a missing one, is replaced by a full 60 seconds. The
    // oldest case stops at 25 points, since 5 + 25 reaches the cap.
    const struct {
        std::optional<int> dueIn;
        int gained;
        int nextIn;
    } cases[] = {
        {std::nullopt, 0, 60},    {15, 0, 15}, {60, 0, 60}, {86400, 0, 60}, {0, 1, 60}, {-59, 1, 1}, {-555, 10, 45},
        {-2'000'000'040, 25, 60},
    };
    for (const auto& [dueIn, gained, nextIn] : cases) {
        Record().staminaCounts = 5;
        Record().strLastRecoverStaminaTime = dueIn ? Moment::FromNow(*dueIn) : "";
        m_Props->ResetOfflineSamina();
        EXPECT_EQ(Record().GetSamina(), 5 + gained) << dueIn.value_or(-1);
        // The manager's countdown and the one in the record must agree, so both are compared.
        EXPECT_EQ(m_Props->leftTime(), nextIn) << dueIn.value_or(-1);
        EXPECT_EQ(Record().GetRecoverSaminaTime(), nextIn) << dueIn.value_or(-1);
    }
}

TEST_F(EconomyTest, DrawsFollowTheWeights) {
    // The weights add up to 4, so star 1 should come up in about 1000 of 4000 draws and star 2,
    // with weight 0, not at all. The margin of 100 is more than three standard deviations, which
    // are about 27 each.
    const std::vector<StarPR> stars = {{1, 1}, {2, 0}, {3, 3}};
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[StoreMgr::RandomStar(stars)];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[1], 1000, 100);
    // Without any weight there is nothing to draw, and callers get -1 in place of a star.
    EXPECT_EQ(StoreMgr::RandomStar({{1, 0}}), -1);
}

TEST_F(EconomyTest, BoxWithNothingToDrawChangesNothing) {
    GameStoreSaveData& box = *Record().gameStoreDatas.saveDatas().front();
    StoreMgr::S()->Init();
    // No factory has been unlocked here, so the box has nothing to give. The save comes after
    // Init, so that only OpenBoxLogic can make the record dirty.
    PlayerInfoMgr::Save();
    EXPECT_FALSE(StoreMgr::S()->CanOpenBox(*box.GetConfig()));
    StoreMgr::S()->OpenBoxLogic(*box.GetConfig(), box);
    EXPECT_FALSE(Record().GetIsDataDirty());
}

TEST_F(EconomyTest, BoxRaisesAStarOfAnUnlockedFactoryOrPaysClips) {
    AllowError("Failed to OpenPanel");
    // With this cell, star 3 is the only star that the box can draw, which makes the outcome exact
    // despite the random choice of item.
    TDGameStoreTable::Parse(Testing::WithCell(Testing::ReadTable("GameStore"), "1", "StarPR", "3,1"));
    const auto& opened = Heard(EventID::OnPurchaseItemFinish);
    Record().UnlcokBasement(1);
    StoreMgr::S()->Init();
    GameStoreSaveData& box = *Record().gameStoreDatas.GetData(1);
    constexpr int kBoxes = 40;
    for (int i = 0; i < kBoxes; ++i) StoreMgr::S()->OpenBoxLogic(*box.GetConfig(), box);

    ASSERT_EQ(Record().propDatas.saveDatas().size(), 3u);
    for (const auto& item : Record().propDatas.saveDatas()) EXPECT_EQ(item->star, 3);
    // Three boxes supply the unlocked factory's three items; each of the other 37 pays 9 clips,
    // 333 in all, spread over the three counters.
    EXPECT_EQ(Record().weaponClip + Record().accessoriesClip + Record().clothesClip, (kBoxes - 3) * 9);
    EXPECT_EQ(box.curItemAdNum, 0);
    EXPECT_EQ(std::ssize(opened), kBoxes);
}

TEST_F(EconomyTest, TasksCompleteInTurnAndPay) {
    // Two blank lines precede the column names. Task 0 wants factory 1 at level 2, task 1 wants
    // day 2 passed, task 2 is met by the steps on factory 0 further down, and task 3 wants player
    // level 2.
    TDTaskTable::Parse(
        "\t\t\t\t\n\t\t\t\t\nID\tType\tTarget\tRewardType\tValue\n"
        "0\t1\t1,2\t0\t50\n1\t4\t2\t1\t3\n2\t3\t0\t2\t7\n3\t2\t2\t2\t1\n");
    TaskMgr::S()->Init();
    TaskMgr::S()->SyncTask();
    // What the task widget does.
    EventSystem::S()->Register(EventID::OnTaskComplete, [](int, const Args& args) {
        // The record moves on to the next task before the reward is sent, as the assertions below
        // read both the new task number and the payment.
        Record().SetCurTaskID();
        EventSystem::S()->Send(EventID::OnReceiveReward, args.Get<int>(0), Vector3(0));
    });

    Record().UnlcokBasement(0);
    Record().basementDatas.GetData(0)->AddLv();
    Record().UnlcokBasement(1);
    Record().AddMapLvl();
    EXPECT_EQ(Record().curTaskID, 0);
    // Unlocking factory 1 was not enough; this level completes task 0 and adds 50 to the starting
    // 1000 coins.
    Record().basementDatas.GetData(1)->AddLv();
    EXPECT_EQ(Record().GetCoins(), 1050);
    Wait(5);
    EXPECT_EQ(Record().curTaskID, 1) << "day 2 has only been reached";

    Record().AddMapLvl();
    EXPECT_EQ(Record().GetCoins(), 1050 + ValueExtensions::IdleBattleCoin(3, false, false) * 3);
    // Progress made before a task became current raises no new event, so a periodic check has to
    // find it; 2.1 seconds are enough for one round.
    Wait(2.1);
    EXPECT_EQ(Record().GetDiamond(), 7) << "the check finds a task that was met long ago";
    Record().AddExp(100);
    Wait(2.1);
    EXPECT_EQ(Record().curTaskID, 4);
    // Task 3 was the last row, so there is no task 4 to move to and the call reports false.
    EXPECT_FALSE(Record().SetCurTaskID());
}

}  // namespace
}  // namespace Torvane::Game
