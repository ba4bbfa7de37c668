/*
 * Moves an enemy through walking, clawing and lying dead, with a walk back for a boss that gives
 * up. OnUpdate reads the flags and decides what happens in a frame, while hits arrive as events
 * sent to all living enemies and are sorted out by index. On death the enemy first stops being a
 * target and then tells the battle, which pays for it.
 */
#include "game/world/idle/IdleBattleEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDLevel.h"
#include "game/world/shared/Tags.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {
namespace {

using Define::RoleAnimState;

// Numbers of animation variants. PickVariant draws from 0 up to one less than the count.
constexpr int kGaits = 7;
constexpr int kRunningGait = 6;
constexpr int kAttacks = 3;
constexpr int kDeaths = 3;

constexpr float kScale = 1.1f;
constexpr float kBossScale = 2;
constexpr float kArrivalDistance = 1;
constexpr float kLyingSeconds = 4;

}  // namespace

void IdleBattleEnemy::Describe(Engine::Fields<IdleBattleEnemy>& fields) {
    fields.Inherit<IdleBattleUnit>();
    fields.Required("m_ParHit", &IdleBattleEnemy::m_ParHit);
    fields.Optional("m_LstEnemyRender", &IdleBattleEnemy::m_LstEnemyRender);
    fields.Optional("m_ParSpecial", &IdleBattleEnemy::m_ParSpecial);
}

Handle<IdleBattleEnemy> IdleBattleEnemy::TargetOn(const SceneObject& object) {
    return object.HasTag(Tags::kEnemy) ? object.GetComponent<IdleBattleEnemy>() : nullptr;
}

void IdleBattleEnemy::Init(int _id, Vector3 _pos, Handle<SceneObject> _emptyPos, bool isBoss) {
    index = _id;
    m_IsBoss = isBoss;
    m_EmptyPos = _emptyPos;
    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    const auto level = TDLevelTable::GetData(day);
    if (!level) throw std::runtime_error(Format("Day {0} has no enemies", day));
    // A day without a row in the level table stops Init with an exception, before the enemy has
    // hit points or listens to anything.
    hp = maxHp = level->GetHp(isBoss);

    Object().SetLocalScale(Vector3(isBoss ? kBossScale : kScale));
    Staging::HideEffect(m_ParDead);
    if (!m_LstEnemyRender.empty()) Staging::PickAny(m_LstEnemyRender)->SetActive(true);
    isBoss ? Staging::ShowEffect(m_ParSpecial) : Staging::HideEffect(m_ParSpecial);

    // Of the gaits 0 to 6 only 6 is a run. The speed drawn first is then replaced by one between
    // 3.2 and 3.6, so that it suits the animation.
    const bool runs = PickVariant(kGaits) == kRunningGait;
    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Move);
    agent()->SetSpeed(RandomHelper::Range(1.8f, 2.5f));
    if (runs) agent()->SetSpeed(RandomHelper::Range(3.2f, 3.6f));
    agent()->SetDestination(_pos);

    m_Events.Listen(this, &IdleBattleEnemy::OnIdleEnemyBehurt);
    // Ordinary enemies send this as well, not only the boss.
    Events::Send(BossHpEvent{hp, maxHp});
}

void IdleBattleEnemy::OnDestroy() {
    IdleBattleUnit::OnDestroy();
    m_Events.Clear();
}

void IdleBattleEnemy::OnUpdate() {
    if (m_IsDeath) return Sleep(Engine::Hook::Update);  // For good: the dead don't rise.
    if (m_IsReady) return Object().LookAt(m_EmptyPos->GetPosition());
    // The same test serves both walks, and m_IsGiveUp tells whether arrival means clawing or
    // leaving the scene.
    if (!HasArrived(kArrivalDistance)) return;
    m_IsGiveUp ? Engine::Destroy(GetObject()) : RoleReady();
}

void IdleBattleEnemy::RoleReady() {
    m_IsReady = true;
    // From here OnUpdate turns the enemy by LookAt, and the agent no longer steers it. RoleGiveUp
    // has to switch the agent on again.
    agent()->SetEnabled(false);
    PickVariant(kAttacks);
    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Attack);
}

void IdleBattleEnemy::OnIdleEnemyBehurt(const IdleEnemyHurtEvent& event) {
    if (m_IsDeath || event.enemy != index) return;
    Staging::ShowEffect(m_ParHit);
    hp -= event.damage;
    // Sent before the check for death, so listeners also get the value after the last hit.
    Events::Send(BossHpEvent{hp, maxHp});
    if (hp > 0) return;

    // The tag and the subscription are gone before the battle hears of the death, so nobody
    // reacting to the event can pick this enemy as a target.
    RoleDead();
    Events::Send(IdleEnemyDeadEvent{index, m_IsBoss});
}

void IdleBattleEnemy::RoleDead() {
    // Every hit on any enemy is sent to all that listen, and the fallen lie for seconds before they go: hearing out
    // each hit on the way to ignoring it, they would outnumber the living and cost most of the send.
    m_Events.Clear();
    // Soldiers search by tag and TargetOn checks it, so the body draws no more aim while it lies
    // there.
    Object().SetTag(Engine::kUntagged);
    PickVariant(kDeaths);
    Fall(kLyingSeconds);
}

void IdleBattleEnemy::RoleGiveUp() {
    if (!m_IsBoss) return;
    Object().SetTag(Engine::kUntagged);
    m_IsGiveUp = true;
    // Without this OnUpdate would keep the boss standing and facing the sandbags, and never test
    // for arrival.
    m_IsReady = false;
    // Must come before the new destination, because RoleReady switched the agent off.
    agent()->SetEnabled(true);
    agent()->SetDestination(Object().GetParent()->GetPosition());
    PickVariant(kGaits);
    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Move);
}

// Gaits, attacks and deaths share the one animator parameter, so a new variant has to be drawn for
// each change of state.
int IdleBattleEnemy::PickVariant(int count) {
    const int variant = RandomHelper::Range(0, count);
    m_Animator->SetInt("Range", variant);
    return variant;
}

}  // namespace Torvane::Game
