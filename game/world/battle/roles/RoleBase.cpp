#include "game/world/battle/roles/RoleBase.h"

#include "engine/navigation/NavAgent.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/RoleRender.h"
#include "game/world/battle/roles/RoleStates.h"

namespace Torvane::Game {

void RoleBase::Begin(std::shared_ptr<RoleData> data, std::shared_ptr<ResLoader> loader) {
    resLoader = std::move(loader);
    m_Data = std::move(data);
    m_Data->InitOriginData();
    if (m_Render) m_Render->SetContext(this);
    ChangeState(std::make_shared<RoleStateIdle>());
}

void RoleBase::RegisterEvent() {
    Listen(EventID::OnRoleStateIdle, {this, &RoleBase::OnRoleStateIdle});
    Listen(EventID::OnRoleStateMove, {this, &RoleBase::OnRoleStateMove});
    Listen(EventID::OnRoleStateAttack, {this, &RoleBase::OnRoleStateAttack});
    Listen(EventID::OnRoleStateDied, {this, &RoleBase::OnRoleStateDied});
    Listen(EventID::OnRoleActFindEnemy, {this, &RoleBase::OnRoleActFindEnemy});
    Listen(EventID::OnRoleActBehurt, {this, &RoleBase::OnRoleActBehurt});
    Listen(EventID::OnRoleActDied, {this, &RoleBase::OnRoleActDied});
}

std::shared_ptr<RoleStateBase> RoleBase::state() const { return std::dynamic_pointer_cast<RoleStateBase>(m_State); }

Handle<RoleRender> RoleBase::render() const { return m_Render.As<RoleRender>(); }

Handle<Engine::NavAgent> RoleBase::agent() {
    if (!_agent) _agent = GetComponent<Engine::NavAgent>();
    return _agent;
}

bool RoleBase::IsDead() const { return m_Data->hp() <= 0; }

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
    StopMove();
    EnabledAgent(false);
}

void RoleBase::EnabledAgent(bool isEnabled) {
    if (agent() && !(isEnabled && IsDead())) _agent->SetEnabled(isEnabled);
}

void RoleBase::OnRoleStateIdle(int /*key*/, const Args& args) {
    if (IsAboutMe(args)) state()->Idle();
}

void RoleBase::OnRoleStateMove(int /*key*/, const Args& args) {
    if (IsAboutMe(args)) state()->Move();
}

void RoleBase::OnRoleStateAttack(int /*key*/, const Args& args) {
    if (IsAboutMe(args)) state()->Attack();
}

void RoleBase::OnRoleStateDied(int /*key*/, const Args& args) {
    if (IsAboutMe(args)) state()->Died();
}

void RoleBase::OnRoleActBehurt(int /*key*/, const Args& args) {
    if (!IsAboutMe(args, 2) || IsDead()) return;
    m_Data->SetHp(m_Data->hp() - args.Get<BigInteger>(1));
    if (!IsDead()) return render()->Hit();
    // Only a shot says whether it met the head. A blow names its attacker there.
    if (const std::optional<bool> isHeadShot = args.TryGet<bool>(2)) {
        EventSystem::S()->Send(EventID::OnUIUpdateBlowEnemyHead, *isHeadShot);
    }
}

}  // namespace Torvane::Game
