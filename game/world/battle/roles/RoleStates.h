#pragma once

#include "game/world/battle/EntityBase.h"

namespace Torvane::Game {

class RoleBase;

// A state of a role. Each request replaces it with a new state of that kind, unless it overrides the request. The
// caller holds the state for the length of the call.
class RoleStateBase : public EntityStateBase {
public:
    virtual void Idle();
    virtual void Move();
    virtual void Attack();
    virtual void RangedAttack();
    virtual void RangedAttackThrow();
    virtual void Died();
    virtual void Fire();

    Handle<RoleBase> context() const;
};

// Stands without a target, and searches.
class RoleStateIdle final : public RoleStateBase {
public:
    void InitState() override;
    void Tick(float delayTime) override;
    void Idle() override {}
};

// Walks, and searches.
class RoleStateMove final : public RoleStateBase {
public:
    void InitState() override;
    void Tick(float delayTime) override;
    void Move() override {}
};

// Stands and strikes the role's target again and again. Without a target it goes idle at once.
class RoleStateAttack : public RoleStateBase {
public:
    void InitState() override;
    void Tick(float delayTime) override;

protected:
    // The moment of the blow.
    virtual void Strike();

    Handle<EntityBase> m_Target;  // As it was on entry.

private:
    bool wait_fight = false;  // Ready for the next attack.
};

class RoleStateRangedAttack final : public RoleStateAttack {
public:
    void Attack() override { RangedAttack(); }
};

// Each blow is a meteorite, which brings the damage when it lands. For enemies only.
class RoleStateRangedAttackThrow final : public RoleStateAttack {
public:
    void Attack() override { RangedAttackThrow(); }

private:
    void Strike() override;
};

class RoleStateDied final : public RoleStateBase {
public:
    void InitState() override;
    void Tick(float /*delayTime*/) override {}
    void Died() override {}
};

// The friend faces his target and shoots until it is dead.
class RoleStateFire final : public RoleStateBase {
public:
    void InitState() override;
    void Tick(float delayTime) override;
    void Fire() override {}

private:
    void CreateBullet();

    float m_FireTick = 0;  // Seconds since the last shot.
};

}  // namespace Torvane::Game
