/*
 * Drives the battle screen, the banners over it, the pause menu and the settings page. A test
 * changes battle data, sends the event that makes the panel read it, and lets time pass before
 * checking, since bars and labels take a moment to settle. The fixture holds back the wave and the
 * boss, so a test decides when something is hurt or killed. Sound and time scale are shared by the
 * whole game, which is why the menu tests check them again after a panel has closed.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/screens/settings/SettingPanels.h"
#include "game/tables/TDLevel.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/save/AppConfig.h"
#include "platform/system/LinkOpener.h"
#include "tests/game/screens/battle/ScreensFixture.h"

namespace Torvane::Game {
namespace {

class HudTest : public ScreensFixture {
protected:
    static float Progress() { return Shown<Engine::Slider>("GamingPanel.m_SliderLevelProgress")->GetValue(); }
    // The name of the clip that the banner is playing; empty for none.
    static std::string Banner(UIID panel) {
        // Inactive children are searched too, so the player is found even while the banner is
        // hidden.
        const auto player = UIMgr::S()->FindPanel(panel)->Object().GetComponentInChildren<Engine::ClipPlayer>(
            Engine::Inactive::Include);
        return player->IsPlaying() ? player->GetCurrentClip()->GetName() : "";
    }
    // Lets the time pass first and then reports the kill, so Kill(4) comes four seconds after the
    // one before. No enemy has to die, as the event alone drives the banner.
    std::string Kill(double secondsLater, bool isHeadShot = false) {
        Wait(secondsLater);
        EventSystem::S()->Send(EventID::OnUIUpdateBlowEnemyHead, isHeadShot);
        return Banner(UIID::KillTipsPanel);
    }
};

TEST_F(HudTest, TheBarCountsEnemiesDownAndThenBelongsToTheBoss) {
    // Fixes the boss's health at 2000, so that the figures below do not depend on the shipped
    // table.
    TDLevelTable::Parse(Testing::WithCell(Testing::ReadTable("Level"), "1", "ShootBattleBossHp", "2000"));
    EnterBattle(1);
    // Day 1 has no pause button, so a test that pauses must enter a later day, such as 2.
    EXPECT_FALSE(IsShown("GamingPanel.m_BtnPause"));
    EXPECT_FALSE(IsShown("GamingPanel.m_LstWeapon[1]"));
    EXPECT_NE(Reported("play_map_battle"), "");

    Battle().ememyCount = 20;
    // The bar shows what is left: 20 enemies less 5 dead is 15 of 20, or 75%.
    Battle().deadEnemyCount = 5;
    EventSystem::S()->Send(EventID::OnUIUpdateLevelProgress);
    Play("wait 0.6\nexpect GamingPanel.m_TxtLevelProgress 75.00%");
    EXPECT_FLOAT_EQ(Progress(), 0.75f);

    // 2000 less 1001 leaves 999, which is 0.4995 of the whole. The slider stands at 0.49, so the
    // share is cut to hundredths and not rounded up to 0.50.
    Hurt(CallBoss(), 1001);
    EventSystem::S()->Send(EventID::OnUIUpdateLevelProgress);
    Play("wait 0.6\nexpect GamingPanel.m_TxtLevelProgress 999 / 2.00K");
    EXPECT_FLOAT_EQ(Progress(), 0.49f);
    EXPECT_TRUE(IsShown("GamingPanel.m_ObjBoss"));
    EXPECT_FALSE(IsShown("GamingPanel.m_SliderTimeProgress"));
    EXPECT_FALSE(IsShown("GamingPanel.m_ObjBehurt"));

    EXPECT_EQ(Banner(UIID::BossTipsPanel), "Boss:start-pt");
    Wait(3);
    EXPECT_FALSE(IsOpen(UIID::BossTipsPanel));
}

TEST_F(HudTest, ItShowsThePlayersWoundsAndWeaponsAndIgnoresBrokenEvents) {
    PropMgr::S()->AddWeaponById(kSmg, 1, 1);
    Record().ChooseWeapon2(kSmg);
    EnterBattle(2);
    // Sent without their arguments, these events must change nothing, and the figures below must
    // still come out right.
    for (const EventID id : {EventID::OnRoleHpChange, EventID::OnUIUpdateClipNum, EventID::OnUIUpdateBlowEnemyHead}) {
        EventSystem::S()->Send(id);
    }
    // The player starts with 100, so a hit of 30 leaves 70 and a fill of 0.7.
    Hurt(Battle().playerId, 30);
    EXPECT_TRUE(IsShown("GamingPanel.m_ObjBehurt"));
    Play(R"(wait 0.6
            expect GamingPanel.m_TxtPlayerHp 70
            expect GamingPanel.m_TxtClip 12/12
            tap GamingPanel.m_LstWeapon[1].m_BtnChoose
            wait 0.1
            expect GamingPanel.m_TxtClip 48/48)");
    EXPECT_FLOAT_EQ(Shown<Engine::Image>("GamingPanel.m_ImgHp")->GetFillAmount(), 0.7f);
    EXPECT_FALSE(IsShown("GamingPanel.m_LstWeapon[0].m_ObjChoose"));
    EXPECT_TRUE(IsShown("GamingPanel.m_LstWeapon[1].m_ObjChoose"));
}

TEST_F(HudTest, AStreakStartsAtThreeKillsAndEndsAfterFiveSeconds) {
    EnterBattle(1);
    EXPECT_EQ(Kill(0), "");
    EXPECT_EQ(Kill(4), "");
    // The limit runs from the latest kill and not from the first: these came at 0, 4 and 8 seconds
    // and still make a streak. The clip's number is one less than the count.
    EXPECT_EQ(Kill(4), "Kill:killnumber_2");
    // A headshot has a clip of its own, number 10, but still counts as the fourth kill, so the
    // loop goes on from five.
    EXPECT_EQ(Kill(1, true), "Kill:killnumber_10");
    // The fifth kill plays clip 4 and the tenth clip 9. The eleventh and twelfth stay at 9, or
    // they would run into the headshot's clip.
    for (int count = 5; count <= 12; ++count)
        EXPECT_EQ(Kill(0.1), Format("Kill:killnumber_{0}", std::min(count - 1, 9)));
    EXPECT_EQ(Kill(5.1), "");
}

TEST_F(HudTest, TheBossWarningHasTheTopOfTheScreenToItself) {
    const auto calledOut = [this] {
        Wait(0.2);
        return IsShown("KillTipsPanel.m_SkeletonAnim");
    };
    EnterBattle(1);
    // A headshot is called out even as the first kill, so one event is enough here.
    Kill(0, true);
    EXPECT_TRUE(calledOut());
    // The warning must clear a callout that is already up, and also keep out the one sent while it
    // lasts.
    CallBoss();
    EXPECT_FALSE(calledOut());
    Kill(0.1, true);
    EXPECT_FALSE(calledOut());
    Play("gone BossTipsPanel 5");
    Kill(0.1, true);
    EXPECT_TRUE(calledOut());
}

TEST_F(HudTest, ThePauseMenuStopsTimeOnceItIsUpAndItsSwitchesAreThoseOfHome) {
    EnterBattle(2);
    Play("tap GamingPanel.m_BtnPause");
    // Time still runs straight after the tap and stops only once the menu is up.
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    Play("wait 0.5\ntap GameSettingPanel.m_TogBtnSound\nwait 0.3");
    EXPECT_EQ(Engine::Time::GetScale(), 0);
    // The default is 1, so a key that was never written fails the check.
    EXPECT_EQ(Engine::Prefs::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, 1), 0);
    // The bar has to reach its off position although the time scale is 0.
    EXPECT_EQ(Drive::Target("ToggleButton.m_Bar").FindShown()->GetLocalPosition().x, -25);

    Play("tap GameSettingPanel.m_BtnRetry\nwait 0.5");
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    EXPECT_FALSE(IsOpen(UIID::GameSettingPanel));

    Play("tap GamingPanel.m_BtnPause\nwait 0.5\ntap GameSettingPanel.m_BtnRetreat\nuntil IdlePanel\ngone LoadingPanel");
    Play("tap TopInfoPanel.m_BtnSetting\nwait 0.5");
    // This is another panel than the pause menu, but it shows the same stored state: sound off,
    // and music as it was.
    EXPECT_FALSE(Shown<Engine::Toggle>("SettingPanel.m_TogBtnSound")->IsOn());
    EXPECT_TRUE(Shown<Engine::Toggle>("SettingPanel.m_TogBtnMusic")->IsOn());
}

TEST_F(HudTest, RetreatingWhileTheMenuOpensGetsHomeWithNothingGainedOrLost) {
    EnterBattle(2);
    const BigInteger coins = Record().GetCoins();
    // After 0.1 seconds the menu is still opening, so the stop it is about to make must not strike
    // once the player has left.
    Play("tap GamingPanel.m_BtnPause\nwait 0.1");
    const auto retreat = Shown<Engine::Button>("GameSettingPanel.m_BtnRetreat");
    // Raises the signal directly, so the second click arrives even if the first has already made
    // the button unusable.
    retreat->clicked();
    retreat->clicked();
    Play("until IdlePanel\ngone LoadingPanel");
    EXPECT_EQ(Engine::Time::GetScale(), 1);
    EXPECT_EQ(Record().GetCoins(), coins);
    EXPECT_EQ(Record().currentIdleLevel, 2);
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(EngineUI::MaskPanel));
}

TEST_F(HudTest, ThePrivacyPageNeedsAWebHost) {
    // Takes the place of the real opener and only records the pages, so that no browser starts.
    struct Browser : Platform::LinkOpener {
        void Launch(const std::string& address) override { pages.push_back(address); }
        std::vector<std::string> pages;
    };
    const Browser& browser = Platform::LinkOpener::Install<Browser>();
    Play("tap TopInfoPanel.m_BtnSetting\nwait 1");
    for (const char* host : {"", "file:///etc", "https://example.org"}) {
        AppConfig::S()->m_PublisherUrl = host;
        Play("tap SettingPanel.m_BtnPrivacy");
    }
    // Exactly one entry is allowed: the empty host and the file one must open nothing.
    EXPECT_THAT(browser.pages, testing::ElementsAre("https://example.org/en/privacy_policy.htm"));
}

}  // namespace
}  // namespace Torvane::Game
