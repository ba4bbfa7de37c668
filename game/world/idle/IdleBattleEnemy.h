#pragma once

#include <vector>

#include "game/events/Events.h"
#include "game/world/idle/IdleBattleUnit.h"
#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

// A zombie of the idle battle. It walks up to the sandbags and claws at them, but does no harm. Its collider is on
// the same object, and is tagged "Enemy" for as long as it is worth shooting at.
class IdleBattleEnemy final : public IdleBattleUnit {
public:
    static void Describe(Engine::Fields<IdleBattleEnemy>& fields);

    // The enemy on that object, if it is a target.
    static Handle<IdleBattleEnemy> TargetOn(const SceneObject& object);

    // It has the hit points of the current day.
    void Init(int _id, Vector3 _pos, Handle<SceneObject> _emptyPos, bool isBoss);
    // A boss stops being a target, walks back to its parent and is gone. Any other enemy stays.
    void RoleGiveUp();

    int index = 0;  // Its number in the battle's events.
    BigInteger hp;
    BigInteger maxHp;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void OnIdleEnemyBehurt(const IdleEnemyHurtEvent& event);
    void RoleReady();
    void RoleDead();
    // Gives the variant that it drew.
    int PickVariant(int count);

    Handle<Engine::ParticleSystem> m_ParHit;
    std::vector<Handle<SceneObject>> m_LstEnemyRender;  // Inactive looks, of which it wears one.
    Handle<Engine::ParticleSystem> m_ParSpecial;        // The boss's aura.
    bool m_IsBoss = false;
    bool m_IsGiveUp = false;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
