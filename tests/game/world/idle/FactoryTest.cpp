/*
 * Plays the home base as a player would, with taps, drags and clicks on the factory views, and
 * checks coins, levels and texts afterwards. Views act on a factory's data, whose saved part holds
 * the level and the prices, so a test can work through the screen and compare with the data behind
 * it. Changes made straight to the data need an event or a frame before the screen shows them. In
 * the scripts, the number after "until" or "gone" is the time allowed in seconds, and 0 asks about
 * this moment.
 */
#include "engine/render/Camera.h"
#include "game/tables/TDBasement.h"
#include "game/world/idle/Boosts.h"
#include "tests/game/world/idle/IdleFixture.h"

namespace Torvane::Game {
namespace {

using FactoryTest = IdleFixture;

// Both refused clicks must leave the 600 coins and both levels as they were, and the player is
// told by a floating message.
TEST_F(FactoryTest, UnlockingChargesOnceAndALockedFactoryCannotBeUpgraded) {
    BootWithCoins("600");
    View(0)->OnClickUpgrade();
    View(1)->OnClickUnlcok();
    EXPECT_EQ(Record().GetCoins(), 600);
    EXPECT_EQ(Factory(0)->data()->saveData->lv, 0);
    EXPECT_EQ(Factory(1)->data()->saveData->lv, 0);
    Play("until FloatMessagePanel 1");

    // Level 0 is a multiple of 25, but no stage.
    EventSystem::S()->Send(EventID::OnDataValueTableSwitchFinish);
    Play("gone BasementView.m_ObjUpgradeInfo 0");

    // Read before the tap, while the factory is still locked, so the charge can be compared with
    // the configured price.
    const BigInteger price(Factory(0)->data()->config->unlockPrice());
    Play("expect BasementView.m_TxtLockName Rifleman Factory\ntap BasementView.m_BtnUnlock");
    Play("expect BasementView.m_TxtBaseLv LV.1\nuntil BasementView.m_ObjUpgradeInfo 1");
    EXPECT_EQ(Record().GetCoins(), 600 - price);
    EXPECT_THAT(Reported("basement_unlock"), testing::Not(testing::IsEmpty()));

    // Paying the price back makes the balance 600 again, so the second unlock could be afforded.
    // Unchanged coins show that it was refused because the factory is already open.
    Record().AddCoin(price);
    View(0)->OnClickUnlcok();
    EXPECT_EQ(Record().GetCoins(), 600);
}

TEST_F(FactoryTest, UpgradesCostTheirPriceAnnounceStagesAndEndAtTheCap) {
    // A 1 followed by 60 zeros, so that money can't be what stops an upgrade.
    BootWithCoins("1" + std::string(60, '0'));
    const auto saved = Factory(0)->data()->saveData;
    View(0)->OnClickUnlcok();
    // Unlocking shows a notice of its own. It has to be gone before the stage notice at level 10
    // can be told from it.
    Play("gone BasementView.m_ObjUpgradeInfo 5.1");

    // The price rises with the level, so it is read anew before each click. The ASSERT also ends
    // the loop if a click fails to buy, which would otherwise repeat forever.
    while (saved->lv < 9) {
        const BigInteger left = Record().GetCoins() - saved->GetUpgradePrice();
        View(0)->OnClickUpgrade();
        ASSERT_EQ(Record().GetCoins(), left);
    }
    // Keeps the attack text of level 9, the last before a stage. The notice at level 10 must show
    // it as the old value, and still does so at level 12.
    const std::string before = Play("gone BasementView.m_ObjUpgradeInfo 0\ntext BasementView.m_TxtBaseAtk");
    Play("tap BasementView.m_BtnUpgrade\nwait 1\nexpect BasementView.m_TxtBaseLv LV.10");
    EXPECT_EQ(Play("text BasementView.m_TxtOldAtk"), before);
    EXPECT_EQ(Play("text BasementView.m_TxtNewAtk"), Play("text BasementView.m_TxtBaseAtk"));
    EXPECT_NE(Play("text BasementView.m_TxtNewAtk"), before);
    // Levels bought while the notice is up carry its new figures along with the bar's.
    Play("tap BasementView.m_BtnUpgrade\ntap BasementView.m_BtnUpgrade\nexpect BasementView.m_TxtBaseLv LV.12");
    EXPECT_EQ(Play("text BasementView.m_TxtOldAtk"), before);
    EXPECT_EQ(Play("text BasementView.m_TxtNewAtk"), Play("text BasementView.m_TxtBaseAtk"));
    EXPECT_EQ(Play("text BasementView.m_TxtNewTime"), Play("text BasementView.m_TxtBaseSpeed"));

    while (saved->lv < saved->GetConfig()->maxLv()) saved->AddLv();
    // The levels above were added to the save directly, so the view has to be told before its
    // click and its text are tested.
    EventSystem::S()->Send(EventID::OnUpdateBasement, 0);
    const BigInteger coins = Record().GetCoins();
    View(0)->OnClickUpgrade();
    EXPECT_EQ(Record().GetCoins(), coins);
    Play("expect BasementView.m_TxtBaseLv LV.MAX");
}

TEST_F(FactoryTest, TwelveTapsFillTheTurboWhichThenStaysFullUntilItHasDrained) {
    BootWithCoins("500");
    const BasementData& data = *Factory(0)->data();
    // The middle of the storey, above its controls.
    const Vector2 room(Engine::Camera::GetMain()->WorldToScreen(View(0)->Object().GetPosition()));
    // Each tap adds 9, so eleven give 99 and the twelfth fills the gauge at 108. The two taps
    // after it change nothing.
    for (int i = 0; i < 11; ++i) m_Driver.Tap(room);
    EXPECT_EQ(data.turbo(), 99);
    EXPECT_FALSE(data.isTurbo);
    for (int i = 0; i < 3; ++i) m_Driver.Tap(room);
    EXPECT_EQ(data.turbo(), 108);

    // The button lies on the factory, and takes its tap alone.
    Factory(0)->data()->SetTurbo(0);
    Play("tap BasementView.m_BtnUnlock");
    EXPECT_EQ(data.turbo(), 0);
    // The segments take the hint's place in the gauge.
    const Handle<SceneObject> hint = View(0)->Object().FindDescendant("Hint");
    Step();
    EXPECT_TRUE(hint->IsActiveSelf());

    Factory(0)->data()->SetTurbo(108);
    Step();
    EXPECT_FALSE(hint->IsActiveSelf());
    // At 9 per second, 108 lasts 12 s. The turbo is therefore still on at 11.8 s and has to be
    // gone within the next 0.3 s.
    Wait(11.8);
    EXPECT_TRUE(data.isTurbo);
    Play("until BasementView.m_ObjTurboUI 0\ngone BasementView.m_ObjTurboUI 0.3");
    EXPECT_EQ(data.turboValue, 1);
}

TEST_F(FactoryTest, TheBoostHalvesTheBuildPhasesButNotTheWalks) {
    BootWithCoins("500");
    const auto& soldiers = Heard(EventID::OnCreateIdleRole);
    // Counts frames of a sixtieth of a second until one more soldier is announced. The limit of
    // 3600 frames, a minute, lets a stalled factory fail the test instead of hanging it.
    const auto secondsToNextSoldier = [&] {
        const std::size_t made = soldiers.size();
        int frames = 0;
        for (; soldiers.size() == made && frames < 3600; ++frames) Step();
        return frames / 60.f;
    };
    Wait(5);
    EXPECT_THAT(soldiers, testing::IsEmpty());

    View(0)->OnClickUnlcok();
    // The build time is split over two phases, so this is one of them. The first soldier needs
    // both plus the walks; later ones overlap and come every 1 + build seconds.
    const float build = Factory(0)->data()->saveData->GetTime() / 2;
    EXPECT_NEAR(secondsToNextSoldier(), 3 + 2 * build + 3 * 0.5f + 0.2f, 0.1f);
    // Each worker calls the next as soon as he is dressed.
    EXPECT_NEAR(secondsToNextSoldier(), 1 + build, 0.1f);

    Record().SetDoubleSpeedRemainTime();
    EventSystem::S()->Send(EventID::OnDoubleSpeedBegin);
    // The boost is held as turbo: 600 s at 9 per second make 5400, with one second of leeway.
    // Factory 5 was not unlocked and has it as well.
    EXPECT_NEAR(Factory(5)->data()->turbo(), 600 * 9, 9);
    Wait(10);
    // This soldier may have been begun before the boost took hold, so his time is thrown away and
    // the next one is measured.
    secondsToNextSoldier();
    EXPECT_NEAR(secondsToNextSoldier(), 1 + build / 2, 0.1f);
    EXPECT_THAT(Play("text DoubleSpeedEnter.m_TxtDoubleSpeedCDtime"), testing::StartsWith("09:4"));
}

TEST_F(FactoryTest, DraggingMovesAUnitForAHundredPixelsAndReachesTheLastFactory) {
    BootToHome();
    const auto holder = Engine::Scenes::FindObject("CameraHolder");
    const auto height = [&] { return holder->GetLocalPosition().y; };
    const float top = height();
    // The view starts at its upper limit, so the move from 400 to 700 has no effect. The way back
    // from 700 to 600 then lowers the camera by one unit.
    Play("press 270 400\nmove 270 700\nmove 270 600\nrelease");
    EXPECT_NEAR(height(), top - 1, 1e-3f);

    // A drag that starts on the dock is not the world's.
    Play("press 270 950\nmove 270 300\nrelease");
    EXPECT_NEAR(height(), top - 1, 1e-3f);

    // Twelve drags of 500 pixels ask for 60 units, far more than the base is high, so the camera
    // ends at its lower limit. One more drag mustn't move it.
    for (int i = 0; i < 12; ++i) Play("press 5 700\nmove 5 200\nrelease");
    const float bottom = height();
    Play(
        "press 5 700\nmove 5 200\nrelease\nwait 1\nuntil IdlePanel.m_ObjTopMask 0\nuntil IdlePanel.m_WorldGo.m_TxtDays "
        "0");
    EXPECT_EQ(height(), bottom);
    // Viewport heights run from 0 at the bottom to 1 at the top, so the last factory must sit near
    // the middle and clear of the edges.
    const float last = Engine::Camera::GetMain()->WorldToViewport(View(5)->Object().GetPosition()).y;
    EXPECT_THAT(last, testing::AllOf(testing::Gt(0.25f), testing::Lt(0.7f)));

    EventSystem::S()->Send(EventID::OnStartGuideCamera);
    Wait(7.5);
    EXPECT_NE(height(), bottom);
    // Sent with true, the event puts the camera back where it was before the tour, within two
    // frames.
    EventSystem::S()->Send(EventID::OnStartGuideCamera, true);
    Step(2);
    EXPECT_NEAR(height(), bottom, 1e-3f);
}

TEST_F(FactoryTest, EveryThirdIncomeAdPaysDiamondsEvenWithItsPanelGone) {
    BootToHome();
    // The count goes 1, 2 and back to 0 on the third ad, which is the one that pays the 60
    // diamonds. The fourth starts a new round and adds none.
    for (const int nodes : {1, 2, 0, 1}) {
        DoubleIncomeCtrl::S()->CheckAndSetNodeCount();
        DoubleIncomeCtrl::S()->SetStatus(Record().GetActiveNodeCount());
        EXPECT_EQ(Record().GetActiveNodeCount(), nodes);
    }
    EXPECT_EQ(Record().GetDiamond(), 60);
}

}  // namespace
}  // namespace Torvane::Game
