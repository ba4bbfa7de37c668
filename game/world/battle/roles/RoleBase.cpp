/*
 * Links the events of a fighting entity to its states, its health and its walking agent. Begin
 * must run before the rest, because the handlers rely on the data and the state that it sets.
 * Events reach every listening role, so each handler first checks that it is the one meant.
 */
#include "game/world/battle/roles/RoleBase.h"

#include "engine/navigation/NavAgent.h"
#include "game/events/Events.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/RoleRender.h"
#include "game/world/battle/roles/RoleStates.h"

namespace Torvane::Game {

// Idle comes last, so that the state starts with the loader, the data and the render already in
// place.
void RoleBase::Begin(std::shared_ptr<RoleData> data, std::shared_ptr<ResLoader> loader) {
    resLoader = std::move(loader);
    m_Data = std::move(data);
    m_Data->InitOriginData();
    if (m_Render) m_Render->SetContext(this);
    ChangeState(std::make_shared<RoleStateIdle>());
}

void RoleBase::RegisterEvent() {
    Listen(this, &RoleBase::OnRoleStateIdle);
    Listen(this, &RoleBase::OnRoleStateMove);
    Listen(this, &RoleBase::OnRoleStateAttack);
    Listen(this, &RoleBase::OnRoleStateDied);
    Listen(this, &RoleBase::OnRoleActFindEnemy);
    Listen(this, &RoleBase::OnRoleActBehurt);
    Listen(this, &RoleBase::OnRoleActDied);
}

// Null if the current state is not a RoleStateBase.
std::shared_ptr<RoleStateBase> RoleBase::state() const { return std::dynamic_pointer_cast<RoleStateBase>(m_State); }

Handle<RoleRender> RoleBase::render() const { return m_Render.As<RoleRender>(); }

// Looked up at first use; a role without an agent gets null and is looked up again on the next
// call.
Handle<Engine::NavAgent> RoleBase::agent() {
    if (!_agent) _agent = GetComponent<Engine::NavAgent>();
    return _agent;
}

bool RoleBase::IsDead() const { return m_Data->hp() <= 0; }

// Calling agent() first fills _agent, which this and the callers then use directly.
bool RoleBase::CanWalk() { return agent() && _agent->IsEnabled(); }

void RoleBase::RoleMove(Vector3 pos, Run<> /*callback*/) {
    if (!CanWalk()) return;
    _agent->SetStopped(false);
    _agent->SetDestination(pos);
}

void RoleBase::StopMove() {
    if (CanWalk()) _agent->SetStopped(true);
}

void RoleBase::RemoveMove() {
    // Has to come before the agent is switched off, since StopMove ignores a disabled one.
    StopMove();
    EnabledAgent(false);
}

void RoleBase::EnabledAgent(bool isEnabled) {
    // Only switching on is refused to the dead; switching off works for them too.
    if (agent() && !(isEnabled && IsDead())) _agent->SetEnabled(isEnabled);
}

void RoleBase::OnRoleStateIdle(const RoleStateIdleEvent& event) {
    if (IsAboutMe(event.entity)) state()->Idle();
}

void RoleBase::OnRoleStateMove(const RoleStateMoveEvent& event) {
    if (IsAboutMe(event.entity)) state()->Move();
}

void RoleBase::OnRoleStateAttack(const RoleStateAttackEvent& event) {
    if (IsAboutMe(event.entity)) state()->Attack();
}

void RoleBase::OnRoleStateDied(const RoleStateDiedEvent& event) {
    if (IsAboutMe(event.entity)) state()->Died();
}

void RoleBase::OnRoleActBehurt(const HurtEvent& event) {
    // Hits on a dead role are dropped, so a kill is reported once.
    if (!IsAboutMe(event.entity) || IsDead()) return;
    // Damage may exceed what is left: 10 less 15 is below zero, which IsDead counts as dead.
    m_Data->SetHp(m_Data->hp() - event.damage);
    // A survivor flinches and leaves here, so only the killing shot sends the head event, which
    // also goes out when the shot missed the head.
    if (!IsDead()) return render()->Hit();
    // Only a shot says whether it met the head.
    if (event.headShot) Events::Send(BlowEnemyHeadEvent{*event.headShot});
}

}  // namespace Torvane::Game
