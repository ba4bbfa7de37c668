/*
 * Runs two banners of a battle: one calls out kills, the other warns of a boss. They meet through
 * UIMgr: the boss's panel silences the kill panel as it opens, and the kill panel starts no clip
 * while the boss's can be found.
 */
#include "game/screens/battle/BattleBanners.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/app/Time.h"
#include "game/core/UIID.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

constexpr float kStreakSeconds = 5;
constexpr int kShortestStreak = 3;
// The clips are numbered one below the streak that they show.
constexpr int kLastStreakClip = 9;
constexpr std::string_view kHeadShotClip = "killnumber_10";

constexpr float kWarningSeconds = 3;

}  // namespace

void KillTipsPanel::Describe(Engine::Fields<KillTipsPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_SkeletonAnim", &KillTipsPanel::m_SkeletonAnim);
}

void KillTipsPanel::OnOpen() {
    ClosingPanel::OnOpen();
    m_SkeletonAnim->Object().SetActive(false);
    RegisterEvent(this, &KillTipsPanel::OnKill);
}

void KillTipsPanel::OnUpdate() {
    m_ResetTime -= Engine::Time::Delta();
    // The time goes on falling below zero between streaks, which does no harm, as the next kill
    // sets it anew.
    if (m_ResetTime <= 0) m_KillCount = 0;
}

void KillTipsPanel::OnKill(const BlowEnemyHeadEvent& event) {
    // The streak is updated before the check for the boss's panel, so kills made during the
    // warning still lengthen it.
    m_ResetTime = kStreakSeconds;
    ++m_KillCount;
    // The boss's entrance has the top of the screen to itself.
    if (UIMgr::S()->FindPanel(UIID::BossTipsPanel)) return;
    m_SkeletonAnim->Object().SetActive(true);
    // A head shot is called out in place of the streak, though it counts towards it.
    if (event.value) {
        m_SkeletonAnim->Play(kHeadShotClip);
        AudioMgr::S()->PlaySound("headshot");
    } else if (m_KillCount >= kShortestStreak) {
        // The third kill plays killnumber_2. From the tenth on it stays at killnumber_9: without
        // the limit, the eleventh would play the head shot's clip.
        m_SkeletonAnim->Play(Format("killnumber_{0}", std::min(m_KillCount - 1, kLastStreakClip)));
    }
}

void BossTipsPanel::Describe(Engine::Fields<BossTipsPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_SkeletonAnim", &BossTipsPanel::m_SkeletonAnim);
}

void KillTipsPanel::Quiet() { m_SkeletonAnim->Object().SetActive(false); }

void BossTipsPanel::OnPanelOpen(const Args& args) {
    if (const auto kills = UIMgr::S()->FindPanel(UIID::KillTipsPanel)) kills.As<KillTipsPanel>()->Quiet();
    if (const auto isDragon = args.TryGet<bool>(0)) m_SkeletonAnim->Play(*isDragon ? "start-gj" : "start-pt");
    // A timer left from an earlier opening would hide this warning too soon.
    Timer::CancelAndClear(m_Timer);
    m_Timer = Timer::S()->Post2Scale({this, [this](int) { HideSelfWithAnim(); }}, kWarningSeconds);
}

}  // namespace Torvane::Game
