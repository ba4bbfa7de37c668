/*
 * Turns a role's requests into animator flags, sounds, effects and timers. Idle, Move, Fire,
 * Attack and Death all go through ChangeAnimatorState, which leaves at most one state flag on and
 * refuses further changes once Death is on. Attack gives its two callbacks to two timers. Death
 * cancels both and reuses one of them for the wait before Sink lowers the body and has the role's
 * object destroyed, so a call of ClearTimer during that wait would leave the body lying.
 */
#include "game/world/battle/roles/RoleRender.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/BasementSaveData.h"
#include "game/world/battle/Presentation.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {
namespace {

using Define::RoleAnimState;

constexpr std::string_view kVariant = "Range";
constexpr int kVariants = 3;
constexpr int kGaits = 7;  // The last is a run.
constexpr float kMuzzleHeight = 1.4f;
constexpr float kLieSeconds = 5;
constexpr float kSinkSeconds = 5;
constexpr float kSunkHeight = -4;

}  // namespace

void RoleRender::Describe(Engine::Fields<RoleRender>& fields) {
    // The one required field, since IsIn and ChangeAnimatorState use the animator unchecked.
    fields.Required("m_Animator", &RoleRender::m_Animator);
    fields.Optional("m_UITips", &RoleRender::m_UITips);
    fields.Optional("m_ObjHit", &RoleRender::m_ObjHit);
    fields.Optional("m_ObjDead", &RoleRender::m_ObjDead);
    fields.Optional("m_TrsMuzzle", &RoleRender::m_TrsMuzzle);
    fields.Optional("m_TrsScope", &RoleRender::m_TrsScope);
    fields.Optional("m_TrsFlinch", &RoleRender::m_TrsFlinch);
    fields.Optional("m_HandL", &RoleRender::m_HandL);
    fields.Optional("m_HandR", &RoleRender::m_HandR);
    fields.Optional("m_LstEnemyRender", &RoleRender::m_LstEnemyRender);
    fields.Optional("m_ParSpecial", &RoleRender::m_ParSpecial);
    fields.Optional("m_SoundsEnter", &RoleRender::m_SoundsEnter);
    fields.Optional("m_SoundAttack", &RoleRender::m_SoundAttack);
    fields.Optional("m_SoundHit", &RoleRender::m_SoundHit);
    fields.Optional("m_SoundDeath", &RoleRender::m_SoundDeath);
}

Handle<RoleBase> RoleRender::role() const { return m_Context.As<RoleBase>(); }

bool RoleRender::IsIn(RoleAnimState state) const { return m_Animator->GetBool(Define::NameOf(state)); }

void RoleRender::ShowRender() {
    if (!m_LstEnemyRender.empty()) Staging::PickAny(m_LstEnemyRender)->SetActive(true);
    // The effect goes off first for every role, so that only a boss ends with it on, even if the
    // model came with it active.
    if (m_ParSpecial) {
        m_ParSpecial->Object().SetActive(false);
        if (role()->roleData()->isBoss) Staging::ShowEffect(m_ParSpecial);
    }
}

void RoleRender::Idle(Run<> /*callback*/) {
    if (!IsIn(RoleAnimState::Idle)) ChangeAnimatorState(RoleAnimState::Idle, true);
}

void RoleRender::Move(Run<> /*callback*/) {
    if (IsIn(RoleAnimState::Move)) return;
    ChangeAnimatorState(RoleAnimState::Move, true);
    // Not by a roll, so that sound has no say in the game's random numbers.
    if (!m_SoundsEnter.empty()) Presentation::OfferSound(m_SoundsEnter[m_Context->entityID() % m_SoundsEnter.size()]);
}

void RoleRender::Fire(bool isFire, Run<> /*callback*/) {
    if (IsIn(RoleAnimState::Fire)) return;
    ChangeAnimatorState(RoleAnimState::Fire, isFire);
    const WeaponData& weapon = *m_Context.As<FriendBase>()->friendData()->savedata->GetWeaponData();
    // Fits the clip to the weapon: with animIAS at 0.5 and iAS at 0.25, it plays at twice its
    // speed.
    m_Animator->SetSpeed(weapon.resConfig()->animIAS() / weapon.iAS());
}

void RoleRender::Attack(Run<> animCallback, Run<> atkCallback) {
    if (IsIn(RoleAnimState::Attack)) return;
    ChangeAnimatorState(RoleAnimState::Attack, true);
    Presentation::OfferSound(m_SoundAttack);
    // Without animCallback neither timer is set, so atkCallback does not run either.
    if (!animCallback) return;

    // With atk_anim_time at 0.6 and atk_cd at 0.4, the blow lands at 0.6 and the next attack also
    // waits until 0.6. With atk_cd at 2, it waits until 2.
    const RoleData& data = *role()->roleData();
    // Drops whatever an earlier attack still had pending. Otherwise its ids would be overwritten
    // below and those timers could no longer be cancelled.
    ClearTimer();
    m_TimerAnimAttack = Timer::S()->Post2Scale([animCallback](int) { animCallback(); }, data.atk_anim_time);
    // An attacker that was ready before its blow had landed would be refused above, and never be readied again.
    m_TimerAttack =
        Timer::S()->Post2Scale([atkCallback](int) { atkCallback(); }, std::max(data.atk_cd, data.atk_anim_time));
}

void RoleRender::Hit(Run<> /*callback*/) {
    Staging::ShowEffect(m_ObjHit);
    Presentation::RestartSound(m_SoundHit);
    m_Flinch.Play(m_Context->GetObject(), m_TrsFlinch);
}

void RoleRender::Death(Run<> /*callback*/) {
    // A blow that has yet to land is lost with its attacker, and m_TimerAttack becomes free for
    // the wait below.
    ClearTimer();
    ChangeAnimatorState(RoleAnimState::Death, true);
    // Fire may have left the animator at a weapon's rate, and the fall should not play at that.
    m_Animator->SetSpeed(1);
    Hit();
    Staging::ShowEffect(m_ObjDead);
    Presentation::RestartSound(m_SoundDeath);
    m_TimerAttack = Timer::S()->Post2Scale({this, &RoleRender::Sink}, kLieSeconds);
}

void RoleRender::Sink(int /*tick*/) {
    // With the wait set in Death, the role's object goes about ten seconds after it died. The
    // tween moves the render's object, but what is destroyed at the end is the object of its
    // context.
    Engine::Tweens::Move(GetObject(), Engine::Axis::Y, kSunkHeight, kSinkSeconds)
        .WhenDone({this, [this] { Engine::Destroy(m_Context->GetObject()); }});
}

void RoleRender::ChangeAnimatorState(RoleAnimState name, bool isOpen) {
    // The Death flag is never cleared, because this line turns away every later change. A repeat
    // of the last state is dropped too, before it can draw a new variant.
    if (IsIn(RoleAnimState::Death) || name == m_LastState) return;
    if (name == RoleAnimState::Move) {
        DrawPace();
    } else {
        m_Animator->SetInt(kVariant, RandomHelper::Range(0, kVariants));
    }
    // Writes every state's flag, so the previous one goes off in the same pass. With isOpen false,
    // all of them end up off.
    for (const auto& state : EnumNames(name)) m_Animator->SetBool(state.name, isOpen && state.value == name);
    m_LastState = name;
}

void RoleRender::DrawPace() {
    const int gait = RandomHelper::Range(0, kGaits);
    m_Animator->SetInt(kVariant, gait);
    // This draw is made for a run as well, which then draws again: three random numbers for gait
    // 6, two for the others. Skipping it for a run would shift the numbers that follow.
    float speed = RandomHelper::Range(1.0f, 1.2f);
    if (gait == kGaits - 1) speed = RandomHelper::Range(1.8f, 2.5f);
    if (const Handle<Engine::NavAgent> agent = role()->agent()) agent->SetSpeed(speed);
}

Vector3 RoleRender::GetMuzzlePos() const {
    // Without a muzzle, a role standing at height 0.5 shoots from 1.9.
    return m_TrsMuzzle ? m_TrsMuzzle->GetPosition() : Object().GetPosition() + Engine::kUp * kMuzzleHeight;
}

Vector3 RoleRender::GetScopePos() const { return m_TrsScope ? m_TrsScope->GetPosition() : Object().GetPosition(); }

void RoleRender::SetTrigger(std::string trigger) {
    if (!m_LastTrigger.empty()) m_Animator->ResetTrigger(m_LastTrigger);
    // The parameter is moved from here, so the animator must be given the stored name, which the
    // next call also needs for its reset.
    m_LastTrigger = std::move(trigger);
    m_Animator->SetTrigger(m_LastTrigger);
}

void RoleRender::ClearTimer() {
    Timer::CancelAndClear(m_TimerAttack);
    Timer::CancelAndClear(m_TimerAnimAttack);
}

}  // namespace Torvane::Game
