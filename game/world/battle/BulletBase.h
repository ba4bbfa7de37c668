#pragma once

#include "game/world/battle/EntityBase.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvane::Game {

// A pooled bullet that flies straight for a second, and hurts the first role whose own object is a collider tagged
// "Enemy". It stays an entity while it lies in its pool.
class BulletBase : public EntityBase {
public:
    static void Describe(Engine::Fields<BulletBase>& fields);

    using EntityBase::Init;
    // Launches it from the scope, through the muzzle.
    virtual void Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope);
    void Tick(float delayTime) override;
    void Recycle();

protected:
    // False, without moving, once its time is up.
    bool Fly(float seconds, float speed);
    void Hurt(const SceneObject& enemy) const;

    bool isInit = false;  // In flight.

private:
    Handle<SceneObject> m_ParticleS;  // The trail.

    BigInteger m_Atk = 1;
    Vector3 noraml{};
    float time = 0;
};

// A rocket, which explodes on contact or when its time is up.
class BulletRL final : public BulletBase {
public:
    static void Describe(Engine::Fields<BulletRL>& fields);

    using BulletBase::Init;
    void Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope) override;
    void Tick(float delayTime) override;
    void Boom();

private:
    Handle<SceneObject> m_TrsBullet;
    Handle<Engine::ParticleSystem> m_ParBomb;

    bool isBoom = false;
};

}  // namespace Torvane::Game
