#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Torvane::Game {

// A soldier's bullet, at home and beside the player in battle. It flies level and straight for a second at most,
// hits at any height, and reports its damage as events. It moves along its own axes, so neither its template nor
// its parent may be turned.
class IdleBulletBase final : public Engine::Component {
public:
    // As `roleId`: one pellet of a scatter shot, which doesn't scatter again.
    static constexpr int kPellet = -1;

    static void Describe(Engine::Fields<IdleBulletBase>& fields);

    // Each shooter has a pool of its own: a factory by its id, the friend by his entity's.
    static std::string PoolName(int roleId);
    // Takes a bullet from that pool and puts it under `parent`, ready for Init. Null when there is no such pool.
    static Handle<IdleBulletBase> Allocate(int roleId, Handle<SceneObject> parent);

    // Fires it from the muzzle, away from the scope. One of a pair deals half the attack. A scatter shot is six
    // bullets of a fifth each, pair or not.
    void Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope, int roleId, bool isDouble);
    // Tests for hits where it is now.
    void Hit();
    void Recycle();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void SignleHitTest();
    void PenetrateHitTest();
    void BlastHitTest();
    // The colliders in the bullet's path that a strike could act on.
    std::vector<Handle<Engine::Collider>> FindTouched() const;
    // False when the collider is no target.
    bool Strike(Handle<Engine::Collider> collider) const;

    Define::FpsWeaponType m_Type = Define::FpsWeaponType::Single;
    Handle<SceneObject> m_ParticleS;  // The trail.
    Handle<Engine::ParticleSystem> m_ParBomb;

    bool m_IsInit = false;
    Vector3 m_Noraml{};
    float m_Time = 0;
    BigInteger m_Atk;
    bool m_IsBoom = false;
    int m_Timer = -1;
};

}  // namespace Torvane::Game
