/*
 * Runs a role as a chain of state objects that replace one another. Idle and Move search for
 * enemies, while Attack and Fire work on the target id kept in RoleData, which Idle wipes on
 * entry. Attack loops together with RoleRender: a Tick starts the swing, one callback lands the
 * blow through Strike, and the other raises wait_fight so that a later Tick can swing again. The
 * throwing attack replaces only Strike in that loop. Fire keeps its own time in m_FireTick and
 * spawns bullets.
 */
#include "game/world/battle/roles/RoleStates.h"

#include "engine/scene/Template.h"
#include "game/core/record/BasementSaveData.h"
#include "game/events/Events.h"
#include "game/tables/TDEnemy.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/FriendBase.h"
#include "game/world/battle/roles/MeteoriteBase.h"
#include "game/world/battle/roles/RoleRender.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/staging/Staging.h"

namespace Torvane::Game {

Handle<RoleBase> RoleStateBase::context() const { return m_Context.As<RoleBase>(); }

void RoleStateBase::Idle() {
    // The other requests leave movement alone; an attack stops the role later, in its Tick.
    context()->StopMove();
    m_Context->ChangeState(std::make_shared<RoleStateIdle>());
}

void RoleStateBase::Move() { m_Context->ChangeState(std::make_shared<RoleStateMove>()); }
void RoleStateBase::Attack() { m_Context->ChangeState(std::make_shared<RoleStateAttack>()); }
void RoleStateBase::RangedAttack() { m_Context->ChangeState(std::make_shared<RoleStateRangedAttack>()); }
void RoleStateBase::RangedAttackThrow() { m_Context->ChangeState(std::make_shared<RoleStateRangedAttackThrow>()); }
void RoleStateBase::Died() { m_Context->ChangeState(std::make_shared<RoleStateDied>()); }
void RoleStateBase::Fire() { m_Context->ChangeState(std::make_shared<RoleStateFire>()); }

void RoleStateIdle::InitState() {
    context()->roleData()->target_enemy_id = Define::INVALID_ID;
    context()->render()->Idle();
}

void RoleStateIdle::Tick(float /*delayTime*/) { context()->FindEnemy(); }

void RoleStateMove::InitState() { context()->render()->Move(); }

void RoleStateMove::Tick(float /*delayTime*/) {
    const Handle<RoleBase> role = context();
    role->FindEnemy();
    role->FindProp();
}

void RoleStateAttack::InitState() {
    m_Target = EntityMgr::S()->FindEntity(context()->roleData()->target_enemy_id);
    // Idle replaces this state while its InitState is still running, so nothing may follow it
    // here. wait_fight stays false, and no swing can start.
    if (!m_Target) return Idle();
    wait_fight = true;
}

void RoleStateAttack::Tick(float /*delayTime*/) {
    // Taking the flag as it is read gives one swing for each time it is raised, however many ticks
    // pass before the next.
    if (!m_Context || !std::exchange(wait_fight, false)) return;
    const Handle<RoleBase> role = context();
    // It stands where it strikes, still in the crowd, so that those who come after go round it and not through.
    role->StopMove();
    // A blow that is under way lands even if the role has left this state meanwhile.
    const auto self = std::static_pointer_cast<RoleStateAttack>(shared_from_this());
    // The captured pointer keeps this state alive until the blow, even after another has replaced
    // it. The pose returns to idle before the strike, since RoleRender::Attack turns down a new
    // attack while the Attack pose is on.
    const Run<> land(role, [self] {
        self->context()->render()->Idle();
        self->Strike();
    });
    // Only raises the flag, so the next swing waits for a Tick of this same state object. If the
    // role has moved on to another state, the flag starts nothing there.
    role->render()->Attack(land, [self] { self->wait_fight = true; });
}

void RoleStateAttack::Strike() {
    // Target and damage are read as the blow lands, not as the swing begins, so a change to either
    // in between counts.
    const RoleData& data = *context()->roleData();
    Events::Send(
        HurtEvent{.entity = data.target_enemy_id, .damage = data.GetRealtimeAtk(), .attacker = m_Context->entityID()});
}

void RoleStateRangedAttackThrow::Strike() {
    const Handle<EnemyBase> thrower = m_Context.As<EnemyBase>();
    // Aims at the target found on entry, not at the id that RoleData holds by now.
    if (!m_Target) return;
    // Created beside the thrower under the same parent, so it neither moves with him nor
    // disappears along with his object.
    const Handle<SceneObject> meteorite =
        Staging::LoadTemplate(*thrower->resLoader, thrower->enemyData()->config->effect())
            ->Instantiate(thrower->render()->GetMuzzlePos(), Engine::kNoRotation, thrower->Object().GetParent());
    meteorite->GetComponent<MeteoriteBase>()->Init(m_Target->GetObject(), thrower);
}

// Tick has nothing left to do, as RoleRender's timer and tween carry the body to its end.
void RoleStateDied::InitState() { context()->render()->Death(); }

void RoleStateFire::InitState() {
    context()->render()->Fire(true);
    // Starts with a full wait behind it, so the first shot comes on the first tick that faces a
    // target.
    m_FireTick = context()->roleData()->atk_cd;
}

void RoleStateFire::Tick(float delayTime) {
    const Handle<RoleBase> role = context();
    if (!role) return;
    RoleData& data = *role->roleData();
    if (data.target_enemy_id == Define::INVALID_ID) return Idle();

    const Handle<RoleBase> target = EntityMgr::S()->FindEntity(data.target_enemy_id).As<RoleBase>();
    if (target) {
        // He stays upright wherever he stands, as his bullets fly level anyway.
        const Vector3 place = target->Object().GetPosition();
        role->Object().LookAt({place.x, role->Object().GetPosition().y, place.z});
        m_FireTick += delayTime;
        // The excess is dropped and a tick fires at most once. With atk_cd at 0.1 and ticks of
        // 0.03, the sum reaches 0.12 on the fourth tick, so shots come every 0.12.
        if (m_FireTick > data.atk_cd) {
            m_FireTick = 0;
            CreateBullet();
        }
    }
    // Only the id is cleared here; the check at the top turns the role idle on the next tick.
    if (!target || target->IsDead()) data.target_enemy_id = Define::INVALID_ID;
}

void RoleStateFire::CreateBullet() {
    const Handle<FriendBase> soldier = m_Context.As<FriendBase>();
    const int id = soldier->entityID();
    // Each gun present sends its own bullet with the full GetAtk, so a pair fires two per shot.
    // Both bullets are told whether there is a second gun.
    for (const Handle<FpsPlayerWeapon>& gun : {soldier->weapon, soldier->weaponOther}) {
        if (!gun) continue;
        if (const Handle<IdleBulletBase> bullet = IdleBulletBase::Allocate(id, soldier->Object().GetParent())) {
            bullet->Init(soldier->friendData()->savedata->GetAtk(), gun->muzzle()->GetPosition(),
                         gun->scope->GetPosition(), id, static_cast<bool>(soldier->weaponOther));
        }
        // The gun shows its shot even when Allocate gave no bullet.
        gun->ShowFire();
    }
}

}  // namespace Torvane::Game
