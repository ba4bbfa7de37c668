#pragma once

#include <memory>

#include "game/events/Events.h"
#include "game/world/battle/EntityBase.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class AudioClip;
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Torvane::Game {

class EnemyBase;
class EnemyCol;

// What a dragon throws. It curves toward the player and deals its thrower's damage there, unless it is shot down.
class MeteoriteBase final : public EntityBase {
public:
    static void Describe(Engine::Fields<MeteoriteBase>& fields);

    using EntityBase::Init;
    // Sets off from where it is.
    void Init(Handle<SceneObject> target, Handle<EnemyBase> context);
    void RegisterEvent() override;
    // Explodes where it is, harmlessly.
    void Bomb();

private:
    void OnRoleActBehurt(const HurtEvent& event);
    void Land();
    void OnSeen();

    Handle<EnemyCol> m_Col;
    Handle<Engine::Collider> m_AtkCol;
    Handle<Engine::ParticleSystem> m_ParFly;
    Handle<Engine::ParticleSystem> m_ParBoom;
    Handle<SceneObject> m_ObjTxt;
    std::shared_ptr<Engine::AudioClip> m_SoundBoom;

    Handle<EnemyBase> m_Context;  // The thrower.
    BigInteger m_Hp = 100;
    bool m_Seen = false;
};

}  // namespace Torvane::Game
