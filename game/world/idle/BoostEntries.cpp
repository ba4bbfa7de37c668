/*
 * Counts down a boost's remaining seconds on a button and opens the boost's panel on a click. The
 * base class keeps the time and decides when the text changes; the derived classes supply the
 * saved seconds, the formatting and the panel. Init comes first, then Open and Close in pairs,
 * since Open subscribes to the boost's event and Close drops the subscription.
 */
#include "game/world/idle/BoostEntries.h"

#include <utility>

#include "engine/app/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/world/idle/Boosts.h"
#include "pellam/kernel/Events.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {

void BoostEnter::Init() {
    m_Button->clicked.Add({this, &BoostEnter::OnClick});
    Show(GetSavedSeconds());
}

void BoostEnter::Open() {
    // The handler ignores its arguments, so calling it by hand simply reads the record again.
    OnBegin(0, {});
    m_Events.ListenRaw(m_Begun, {this, &BoostEnter::OnBegin});
}

void BoostEnter::Close() { m_Events.Clear(); }

void BoostEnter::OnUpdate() {
    m_LastTime = std::max(m_LastTime - Engine::Time::Delta(), 0.0);
    // The fraction is cut off: at 0.4 the text already reads 0, while m_ObjRunning stays visible
    // until the time is used up.
    Show(static_cast<int>(m_LastTime));
    if (m_ObjRunning) m_ObjRunning->SetActive(m_LastTime > 0);
}

void BoostEnter::OnApplicationPause(bool paused) {
    if (!paused) m_LastTime = GetSavedSeconds();
}

// The countdown changes once a second, and formatting it in every frame cost more than the rest of the button.
void BoostEnter::Show(int seconds) {
    // m_Shown starts empty, which equals no number, so the first call writes the text even for 0.
    if (std::exchange(m_Shown, seconds) != seconds) ShowSeconds(seconds);
}

void BoostEnter::OnBegin(int /*key*/, const Args& /*args*/) { m_LastTime = GetSavedSeconds(); }

void DoubleIncomeEnter::Describe(Engine::Fields<DoubleIncomeEnter>& fields) {
    fields.Required("m_BtnDoubleIncome", &DoubleIncomeEnter::m_Button);
    fields.Required("m_TxtDoubleIncomeCDtime", &DoubleIncomeEnter::m_Countdown);
    fields.Optional("m_ObjRunning", &DoubleIncomeEnter::m_ObjRunning);
}

int DoubleIncomeEnter::GetSavedSeconds() const { return DoubleIncomeCtrl::S()->doubleIncomeTimeRemain(); }

void DoubleIncomeEnter::ShowDoubleIncomeEle(int lastTime, Handle<Engine::Text> text) {
    DoubleIncomeCtrl::S()->SetTextCD(text, std::max(lastTime, 0));
}

void DoubleIncomeEnter::OnClickDoubleIncome() { UIMgr::S()->OpenPanel(UIID::DoubleIncomePanel); }

void DoubleSpeedEnter::Describe(Engine::Fields<DoubleSpeedEnter>& fields) {
    fields.Required("m_BtnDoubleSpeed", &DoubleSpeedEnter::m_Button);
    fields.Required("m_TxtDoubleSpeedCDtime", &DoubleSpeedEnter::m_Countdown);
    fields.Optional("m_ObjRunning", &DoubleSpeedEnter::m_ObjRunning);
}

int DoubleSpeedEnter::GetSavedSeconds() const { return DoubleSpeedCtrl::S()->doubleSpeedTimeRemain(); }

void DoubleSpeedEnter::ShowDoubleSpeedEle(int lastTime, Handle<Engine::Text> text) {
    DoubleSpeedCtrl::S()->SetTextCD(text, std::max(lastTime, 0));
}

void DoubleSpeedEnter::OnClickDoubleSpeed() { UIMgr::S()->OpenPanel(UIID::DoubleSpeedPanel); }

}  // namespace Torvane::Game
