#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/enums/Define.h"
#include "game/world/shared/HeldGun.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Animator;
class AudioClip;
class ParticleSystem;
class Template;
struct RayHit;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class FpsCrosshair;
class FpsPlayerData;
class WeaponData;

// A gun. In the player's hands it holds a clip and shoots: each shot is an instant test along the view, by one of
// four rules, and reports its damage with OnRoleActBehurt. A soldier's gun is never initialised, and only lends its
// muzzle, its scope and its flash.
class FpsPlayerWeapon final : public Engine::Component, public HeldGun {
public:
    static void Describe(Engine::Fields<FpsPlayerWeapon>& fields);

    // Makes it the player's. With `isDouble` it is the left one of a pair, which flashes and sounds but neither hits
    // nor spends bullets; only that one needs the loader.
    void Init(std::shared_ptr<const WeaponData> createConfig, std::shared_ptr<const FpsPlayerData> data,
              Handle<SceneObject> camera, bool isDouble, ResLoader* loader);

    void ShowWeapon(bool isShow);
    void ShowIdle();
    void ShowFire() override;
    void ShowReload();

    // One shot, if there is a bullet. A pair spends two, even when only one is left.
    void Fire();
    // One of `times` steps of a reload. What doesn't divide evenly is left out.
    void ResetClip(int times);
    // Whether an enemy is near enough to the line of sight to be worth a shot.
    bool FireTest() const;

    // The nearest enemy on the ray takes the shot.
    void SignleHitTest();
    // Pellets share the damage, each on a ray of its own.
    void RangeHitTest();
    // Every enemy on the ray takes the shot once, in the head if the ray meets that at all.
    void PenetrateHitTest();
    // Every enemy near the point of impact takes the shot once, never in the head.
    void BlastHitTest();

    Handle<SceneObject> muzzle() const override;
    Handle<SceneObject> scopePoint() const override { return scope; }
    Handle<Engine::ParticleSystem> firePar() const { return m_ParFire; }
    // Null on a left gun and on a soldier's.
    Handle<FpsCrosshair> crosshair() const { return m_Crosshair; }

    Handle<SceneObject> scope;  // On the barrel, behind the muzzle.
    std::shared_ptr<const WeaponData> weaponData;
    float atk_cd = 1;
    int leftClip = 0;

private:
    // A rule that no weapon of the game uses, kept apart in the reserve library.
    friend void LaserHitTest(FpsPlayerWeapon& weapon);

    struct Shot {
        BigInteger damage;
        bool isCrit = false;
    };

    void OnDestroy() override;

    Shot RollShot() const;
    BigInteger HeadDamage(const BigInteger& damage) const;
    std::vector<Engine::RayHit> CastRay(Vector3 direction) const;
    void StrikeNearest(Vector3 direction, const Shot& shot, bool offset);
    void Strike(Handle<SceneObject> part, const Shot& shot, bool isHead, bool offset) const;
    void ShowImpact(Vector3 point) const;
    Vector3 EndOfRange() const;
    std::string ImpactPool() const;
    void Animate(Define::WeaponAnimState state, float speed = 1) const;
    void ReportClip() const;

    Handle<Engine::Animator> m_Animator;
    Define::FpsWeaponType m_Type = Define::FpsWeaponType::Single;
    float m_FireTestRange = 1;
    std::shared_ptr<Engine::Template> m_CrosshairPrefab;
    Handle<Engine::ParticleSystem> m_ParFire;
    std::shared_ptr<Engine::Template> m_ParBlast;
    float m_Kick = 0;
    std::shared_ptr<Engine::AudioClip> m_SoundReload;
    std::shared_ptr<Engine::AudioClip> m_SoundImpact;

    bool m_IsInit = false;
    float m_HitRange = 2;  // The spread of pellets, or the radius of a blast.
    float m_FireDis = 50;
    int m_Ballistic = 1;
    Handle<FpsCrosshair> m_Crosshair;
    std::shared_ptr<const FpsPlayerData> m_Data;
    Handle<SceneObject> m_TrsCamera;
    bool m_IsDouble = false;
};

}  // namespace Torvane::Game
