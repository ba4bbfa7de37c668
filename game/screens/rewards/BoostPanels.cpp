/*
 * Sells two timed boosts for a video and shows their remaining time. The base owns the countdown:
 * it copies the saved seconds on opening, after a purchase and on return from a pause, then steps
 * its copy once a second and hands it to the derived ShowSeconds. A purchase goes the other way:
 * the video's callback writes the record, saves it, sends the begin event and then calls OnBought,
 * if the panel still exists.
 */
#include "game/screens/rewards/BoostPanels.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/world/idle/Boosts.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {
namespace {

constexpr int kBonusNodes = 3;
// The amount at which the income bar counts as full, 21600 seconds.
constexpr int kMostIncomeSeconds = 6 * 3600;
constexpr int kSpeedMinutes = 10;

constexpr float kEmblemJump = 0.35f;
constexpr float kEmblemJumpSeconds = 0.6f;
constexpr int kEmblemSwingsPerSecond = 5;

}  // namespace

void BoostPanel::Describe(Engine::Fields<BoostPanel>& fields) {
    fields.Inherit<PopupPanel>();
    fields.Required("m_BtnClose", &BoostPanel::m_BtnClose);
    fields.Required("m_BtnGet", &BoostPanel::m_BtnGet);
    fields.Required("m_ObjEmblem", &BoostPanel::m_ObjEmblem);
}

void BoostPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &BoostPanel::OnClickBack});
    m_BtnGet->clicked.Add({this, &BoostPanel::OnClickGet});
}

void BoostPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    // The order matters: InitFlag looks at the seconds just read and can only raise the flag, and
    // ShowCountdown lowers it when nothing is left. An opening without time therefore shows zero
    // once and then stays still.
    m_TimeRemain = GetSavedSeconds();
    InitFlag();
    ShowCountdown();
}

void BoostPanel::InitFlag() {
    if (m_TimeRemain > 0) m_IsClickGetBtn = true;
}

// Call this after the record holds the new time, because the seconds are read back from there.
void BoostPanel::OnBought() {
    m_TimeRemain = GetSavedSeconds();
    m_IsClickGetBtn = true;
    // Makes the next frame show the new time instead of waiting out the current step.
    m_Timer = 0;

    AudioMgr::S()->PlaySound("sound_upgrade");
    // Ends a jump still in progress, so that the new one starts from the emblem's normal scale and
    // not from a stretched one.
    Engine::Tweens::CompleteAll(m_ObjEmblem);
    Engine::Tweens::PunchScale(m_ObjEmblem, Vector3(kEmblemJump), kEmblemJumpSeconds, kEmblemSwingsPerSecond);
}

void BoostPanel::OnUpdate() {
    if (!m_IsClickGetBtn) return;
    // Shows first and subtracts afterwards: after a purchase of 600 seconds the next frame shows
    // 600 and leaves 599 for the step a second later. The step that shows 0 leaves -1, which does
    // no harm because the flag is down and the next opening or purchase reads the time afresh.
    if (m_Timer <= 0) {
        ShowCountdown();
        --m_TimeRemain;
        m_Timer = 1;
    }
    m_Timer -= Engine::Time::Delta();
}

void BoostPanel::OnApplicationPause(bool paused) {
    // A countdown that has stopped needs no correction, and the time is only worth reading on the
    // way back.
    if (paused || !m_IsClickGetBtn) return;
    m_TimeRemain = GetSavedSeconds();
    m_Timer = 0;
}

void BoostPanel::ShowCountdown() {
    // Zero is still passed on below, since ShowSeconds is what announces the end.
    if (m_TimeRemain <= 0) m_IsClickGetBtn = false;
    ShowSeconds(m_TimeRemain);
}

void DoubleIncomePanel::Describe(Engine::Fields<DoubleIncomePanel>& fields) {
    fields.Inherit<BoostPanel>();
    fields.Required("m_TxtTimeRemain", &DoubleIncomePanel::m_TxtTimeRemain);
    fields.Required("m_ImgTimeRemainProgress", &DoubleIncomePanel::m_ImgTimeRemainProgress);
    fields.Required("m_ImgYellowBgList", &DoubleIncomePanel::m_ImgYellowBgList);
    fields.Required("m_ImgYellowLineLst", &DoubleIncomePanel::m_ImgYellowLineLst);
}

void DoubleIncomePanel::OnPanelOpen(const Args& args) {
    // This already calls ShowSeconds, so that method can't rely on the Init below having run for
    // this opening.
    BoostPanel::OnPanelOpen(args);
    const int litNodes = PlayerInfoMgr::data()->GetActiveNodeCount();
    DoubleIncomeCtrl::S()->Init(kBonusNodes, litNodes, m_ImgYellowBgList, m_ImgYellowLineLst);
}

int DoubleIncomePanel::GetSavedSeconds() const { return DoubleIncomeCtrl::S()->doubleIncomeTimeRemain(); }

void DoubleIncomePanel::ShowSeconds(int seconds) {
    DoubleIncomeCtrl::S()->SetTimeRemain(m_TxtTimeRemain, seconds);
    DoubleIncomeCtrl::S()->SetProgress(m_ImgTimeRemainProgress, seconds, kMostIncomeSeconds);
    if (seconds <= 0) SendEvent<DoubleIncomeEndEvent>();
}

void DoubleIncomePanel::OnClickGet() {
    // The callback holds a handle and not a bare pointer, as the panel may be gone when the video
    // ends. The boost is granted either way; only the display depends on the panel.
    AdsMgr::S()->PlayRewardAd("OnClickDoubleIncome", [panel = Handle(this)](bool) {
        GameData& data = *PlayerInfoMgr::data();
        data.SetDoubleIncomeRemainTime();
        DoubleIncomeCtrl::S()->CheckAndSetNodeCount();
        // Comes after the node count has been brought up to date, so that the status shows the
        // step just taken.
        DoubleIncomeCtrl::S()->SetStatus(data.GetActiveNodeCount());
        PlayerInfoMgr::Save();  // A watched video is paid on disk, not only until the next timed save.
        Events::Send<DoubleIncomeBeginEvent>();
        if (panel) panel->OnBought();
    });
}

void DoubleSpeedPanel::Describe(Engine::Fields<DoubleSpeedPanel>& fields) {
    fields.Inherit<BoostPanel>();
    fields.Required("m_TxtDoubleSpeedTime", &DoubleSpeedPanel::m_TxtDoubleSpeedTime);
    fields.Required("m_ImgDoubleSpeedProgress", &DoubleSpeedPanel::m_ImgDoubleSpeedProgress);
}

int DoubleSpeedPanel::GetSavedSeconds() const { return DoubleSpeedCtrl::S()->doubleSpeedTimeRemain(); }

void DoubleSpeedPanel::ShowSeconds(int seconds) {
    DoubleSpeedCtrl& display = *DoubleSpeedCtrl::S();
    display.SetBtn(m_BtnGet, seconds <= 0);
    // A minute that has begun counts: the boost just bought reads 10/10, not 9/10.
    constexpr int kMinute = 60;
    // 599 seconds are 9 minutes and a remainder, so 10; 540 are exactly 9; a last single second
    // still reads 1.
    const int begun = seconds <= 0 ? 0 : seconds / kMinute + (seconds % kMinute != 0);
    display.SetTimeRemain(m_TxtDoubleSpeedTime, begun, kSpeedMinutes);
    // The bar takes the raw seconds, so it moves with each step while the text changes once a
    // minute.
    display.SetProgress(m_ImgDoubleSpeedProgress, seconds, kSpeedMinutes * 60);
    if (seconds <= 0) SendEvent<DoubleSpeedEndEvent>();
}

void DoubleSpeedPanel::OnClickGet() {
    AdsMgr::S()->PlayRewardAd("OnClickDoubleSpeed", [panel = Handle(this)](bool) {
        PlayerInfoMgr::data()->SetDoubleSpeedRemainTime();
        // Follows the change to the record, so that the bought time is what reaches the disk.
        PlayerInfoMgr::Save();
        Events::Send<DoubleSpeedBeginEvent>();
        if (panel) panel->OnBought();
    });
}

}  // namespace Torvane::Game
