#pragma once

#include <map>
#include <memory>

#include "game/events/Events.h"
#include "game/world/battle/EntityBase.h"

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class FpsBattleMgr;
class FpsCrosshair;
class FpsPlayerData;
class FpsPlayerRender;
class FpsPlayerWeapon;

// The player of the shooting battle: a pair of arms with the camera in its head. While the screen is held it fires
// whenever an enemy is in front of it, and it reloads when the clip is empty. The HUD talks to it through events:
// OnReloadClip and OnFpsChangeWeapon come in, and OnUIUpdateClipNum and OnRoleHpChange go out.
class FpsPlayerBase final : public EntityBase {
public:
    static void Describe(Engine::Fields<FpsPlayerBase>& fields);

    using EntityBase::Init;
    // Mounts the camera rig and draws the first weapon that the player chose.
    void Init(Handle<FpsBattleMgr> ctller, Handle<SceneObject> camrea, std::shared_ptr<ResLoader> loader);
    void RegisterEvent() override;
    void Tick(float delayTime) override;

    // The screen was pressed, and let go.
    void TouchFire() { m_IsFire = true; }
    void Idle();
    // The battle is over: the crosshair goes, and a shot that was under way never comes.
    void Stop();
    void LookAt(Handle<SceneObject> target);
    void Invincible();
    // Reports the clip.
    void UpdateUIData();

    Handle<FpsPlayerRender> render() const;
    const std::shared_ptr<FpsPlayerData>& playerData() const { return m_Data; }
    Handle<FpsPlayerWeapon> weapon() const { return m_Weapon; }
    Handle<FpsBattleMgr> battle() const { return m_Ctller; }
    // Shots go along its forward axis.
    Handle<SceneObject> eye() const { return m_TrsCamera; }

private:
    // By item id. A weapon is made once in a battle, and keeps its bullets while it is put away.
    using Weapons = std::map<int, Handle<FpsPlayerWeapon>>;

    void OnRoleActBehurt(const HurtEvent& event);
    void OnRoleActDied(const RoleDiedEvent& event);
    void OnRegCrosshair(const RegCrosshairEvent& event);
    void OnOpenGamingPanelFinished(const GamingPanelOpenedEvent& /*event*/) { UpdateUIData(); }
    void OnReloadClip(const ReloadClipEvent& /*event*/) { StartRoutine(StartReload()); }
    void OnFpsChangeWeapon(const ChangeWeaponEvent& event);

    void CreateWeapon();
    void CreateOtherWeapon();
    Handle<FpsPlayerWeapon> FindOrMakeWeapon(Weapons& weapons, Handle<SceneObject> mount, bool isDouble);
    Engine::Routine StartFire();
    Engine::Routine StartReload();
    void Shoot();
    void LowerArms();

    Handle<SceneObject> m_TrsCamera;
    Handle<SceneObject> m_TrsWeaponRoot;
    Handle<SceneObject> m_TrsWeaponOtherRoot;

    std::shared_ptr<FpsPlayerData> m_Data;
    Handle<FpsPlayerWeapon> m_Weapon;
    Handle<FpsPlayerWeapon> m_WeaponOther;  // The left one of a pair.
    Handle<FpsBattleMgr> m_Ctller;
    bool m_IsFire = false;
    bool m_IsReload = false;
    float m_FireTime = 0;  // Since the last try to fire.
    Handle<FpsCrosshair> m_Crosshair;
    std::shared_ptr<ResLoader> m_Loader;
    Weapons m_DicWeapons;
    Weapons m_DicWeaponsOther;
};

// Marks a collider by which enemies find the player. It loses its tag when the player dies.
class FpsPlayerCol final : public Engine::Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnRoleActDied(const RoleDiedEvent& event);

    Subscriptions m_Events;
};

}  // namespace Torvane::Game
