#pragma once

#include <memory>

#include "game/events/Events.h"
#include "game/world/battle/EntityBase.h"
#include "pellam/kernel/Run.h"

namespace Engine {
class NavAgent;
}

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class RoleData;
class RoleRender;
class RoleStateBase;

// An entity that fights: an enemy or the friend. It takes damage from events, and gives its states the means to walk
// and to search. A role that never walks needs no agent.
class RoleBase : public EntityBase {
public:
    void RegisterEvent() override;

    // Walking does nothing while the agent is off.
    virtual void RoleMove(Vector3 pos, Run<> callback = {});
    virtual void StopMove();
    // Stops, and switches the agent off.
    virtual void RemoveMove();
    // A dead role's agent stays off.
    virtual void EnabledAgent(bool isEnabled);

    // The states search through these.
    virtual void FindEnemy() {}
    virtual void FindProp() {}
    virtual bool FindBuilding() { return false; }

    std::shared_ptr<RoleStateBase> state() const;
    Handle<RoleRender> render() const;
    const std::shared_ptr<RoleData>& roleData() const { return m_Data; }
    Handle<Engine::NavAgent> agent();
    bool IsDead() const;

    std::shared_ptr<ResLoader> resLoader;

protected:
    // The end of a subclass's set-up: fills the data in, binds the render and goes idle.
    void Begin(std::shared_ptr<RoleData> data, std::shared_ptr<ResLoader> loader);

    virtual void OnRoleStateIdle(const RoleStateIdleEvent& event);
    virtual void OnRoleStateMove(const RoleStateMoveEvent& event);
    virtual void OnRoleStateAttack(const RoleStateAttackEvent& event);
    virtual void OnRoleStateDied(const RoleStateDiedEvent& event);
    virtual void OnRoleActFindEnemy(const RoleFindEnemyEvent& /*event*/) {}
    virtual void OnRoleActBehurt(const HurtEvent& event);
    virtual void OnRoleActDied(const RoleDiedEvent& /*event*/) {}

    int m_ConfigId = 0;
    std::shared_ptr<RoleData> m_Data;

private:
    bool CanWalk();

    Handle<Engine::NavAgent> _agent;
};

}  // namespace Torvane::Game
