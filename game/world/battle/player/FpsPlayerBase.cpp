/*
 * Runs the player's side of the battle: weapon, fire, reload and damage. Tick measures the time
 * between shots and starts either StartFire, which hands Shoot to the animation, or StartReload
 * once the clip is empty. m_IsFire lets Tick shoot until Idle clears it, and m_IsReload both
 * blocks fire and tells a running reload whether it may go on. Weapons are made when first chosen
 * and afterwards only hidden or shown, with a second one on its own mount for double weapons. A
 * separate collider component loses its tag when the player dies.
 */
#include "game/world/battle/player/FpsPlayerBase.h"

#include "game/core/combat/BattleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/Events.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/Presentation.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsCrosshair.h"
#include "game/world/battle/player/FpsPlayerRender.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/Log.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {
namespace {

// The part of the time between shots after which an empty clip starts its reload.
constexpr float kFollowThrough = 0.6f;
constexpr float kHurtJolt = 1.2f;
constexpr float kHurtJoltSeconds = 0.25f;

}  // namespace

void FpsPlayerBase::Describe(Engine::Fields<FpsPlayerBase>& fields) {
    fields.Inherit<EntityBase>();
    fields.Required("m_TrsCamera", &FpsPlayerBase::m_TrsCamera);
    fields.Required("m_TrsWeaponRoot", &FpsPlayerBase::m_TrsWeaponRoot);
    fields.Required("m_TrsWeaponOtherRoot", &FpsPlayerBase::m_TrsWeaponOtherRoot);
}

void FpsPlayerBase::Init(Handle<FpsBattleMgr> ctller, Handle<SceneObject> camrea, std::shared_ptr<ResLoader> loader) {
    EntityBase::Init();
    // The id exists only after EntityBase::Init, and it is how the battle and FpsPlayerCol
    // recognise the player's death.
    FpsBattleData::S()->playerId = entityID();
    m_Loader = std::move(loader);
    m_Ctller = ctller;

    camrea->SetParent(m_TrsCamera);
    camrea->SetLocalPosition(Vector3(0));
    camrea->SetLocalRotation(Engine::kNoRotation);

    // Made before CreateWeapon, which reads the weapon's id from it.
    m_Data = std::make_shared<FpsPlayerData>(this, PlayerInfoMgr::data()->chooseWeapon1);
    m_Data->InitOriginData();
    CreateWeapon();
    Idle();
}

void FpsPlayerBase::RegisterEvent() {
    Listen(this, &FpsPlayerBase::OnRoleActBehurt);
    Listen(this, &FpsPlayerBase::OnRoleActDied);
    Listen(this, &FpsPlayerBase::OnRegCrosshair);
    Listen(this, &FpsPlayerBase::OnOpenGamingPanelFinished);
    Listen(this, &FpsPlayerBase::OnReloadClip);
    Listen(this, &FpsPlayerBase::OnFpsChangeWeapon);
}

Handle<FpsPlayerRender> FpsPlayerBase::render() const { return m_Render.As<FpsPlayerRender>(); }

void FpsPlayerBase::Tick(float delayTime) {
    EntityBase::Tick(delayTime);
    // The time runs on while nobody fires, so the first shot after a rest needn't wait. Since a
    // shot sets it to 0 and drops the excess, an atk_cd of 0.1 at 0.04 seconds a tick gives a shot
    // every 0.12.
    m_FireTime += delayTime;
    if (!m_IsFire || m_IsReload || m_FireTime < m_Weapon->atk_cd) return;
    if (m_Weapon->leftClip <= 0) {
        StartRoutine(StartReload());
    } else {
        m_FireTime = 0;
        StartRoutine(StartFire());
    }
}

Engine::Routine FpsPlayerBase::StartFire() {
    if (m_Weapon->FireTest()) {
        const TDPropBase& item = *m_Weapon->weaponData->resConfig();
        render()->Fire(item.atkAnimName(), item.atkEventTime(), {this, &FpsPlayerBase::Shoot});
    } else {
        LowerArms();
    }
    // For an iAS of 0.5 this waits 0.3 seconds. The reload that follows doesn't ask for m_IsFire,
    // so an empty clip is refilled even if the fire has stopped.
    co_await Engine::Seconds{m_Weapon->weaponData->iAS() * kFollowThrough};
    if (m_Weapon->leftClip <= 0) StartRoutine(StartReload());
}

void FpsPlayerBase::Shoot() {
    if (m_Crosshair) m_Crosshair->ShowAnim();
    m_Weapon->Fire();
    if (m_WeaponOther) m_WeaponOther->Fire();
}

// The weapon is read afresh at each step: a change of weapon clears m_IsReload, and so lets this run out.
Engine::Routine FpsPlayerBase::StartReload() {
    m_IsReload = true;
    for (int step = 0; step < m_Weapon->weaponData->relodNum(); ++step) {
        if (m_Weapon->leftClip >= m_Weapon->weaponData->clipNum()) continue;
        if (m_IsReload) {
            render()->Reload();
            m_Weapon->ShowReload();
            if (m_WeaponOther) m_WeaponOther->ShowReload();
            co_await Engine::Seconds{m_Weapon->weaponData->reloadTime()};
        }
        // Tested again, because the weapon may have been changed during the wait, and the new one
        // mustn't receive this step's rounds.
        if (m_IsReload) {
            const int steps = m_Weapon->weaponData->relodNum();
            m_Weapon->ResetClip(steps);
            if (m_WeaponOther) m_WeaponOther->ResetClip(steps);
        }
    }
    m_IsReload = false;
    // Idle leaves the arms alone during a reload, so if the fire stopped meanwhile they are
    // lowered now.
    if (!m_IsFire) Idle();
}

void FpsPlayerBase::LowerArms() {
    render()->Idle();
    m_Weapon->ShowIdle();
    if (m_WeaponOther) m_WeaponOther->ShowIdle();
}

void FpsPlayerBase::Idle() {
    if (!m_IsReload) LowerArms();
    m_IsFire = false;
    if (m_Crosshair) m_Crosshair->NormalColor();
}

void FpsPlayerBase::Stop() {
    Idle();
    if (m_Crosshair) m_Crosshair->Object().SetActive(false);
}

void FpsPlayerBase::LookAt(Handle<SceneObject> target) { render()->LookAt(target); }

// gameend makes SetHp do nothing and also leaves out the jolt and the sound of a hit.
void FpsPlayerBase::Invincible() { m_Data->gameend = true; }

void FpsPlayerBase::UpdateUIData() { Events::Send(ClipNumEvent{m_Weapon->leftClip, m_Weapon->weaponData->clipNum()}); }

void FpsPlayerBase::CreateWeapon() {
    m_IsReload = false;
    for (const auto& [id, weapon] : m_DicWeapons) weapon->ShowWeapon(false);
    m_Weapon = FindOrMakeWeapon(m_DicWeapons, m_TrsWeaponRoot, false);
    // Starts with the full wait behind it, so the new weapon can fire at the next tick.
    m_FireTime = m_Weapon->atk_cd;
    m_Weapon->ShowWeapon(true);
    // A crosshair announces itself only the first time that it is shown.
    m_Crosshair = m_Weapon->crosshair();
    if (const Handle<FpsPlayerRender> arms = render()) {
        arms->SetContext(this);
        arms->Init(*m_Loader, m_Weapon->weaponData);
    }
    CreateOtherWeapon();
}

void FpsPlayerBase::CreateOtherWeapon() {
    for (const auto& [id, weapon] : m_DicWeaponsOther) weapon->ShowWeapon(false);
    // Cleared for single weapons too, or the previous pair's second weapon would go on firing
    // while hidden.
    m_WeaponOther = nullptr;
    if (!m_Weapon->weaponData->resConfig()->isDouble()) return;
    // The same id is looked up in a map of its own, which gives a pair two separate weapons.
    m_WeaponOther = FindOrMakeWeapon(m_DicWeaponsOther, m_TrsWeaponOtherRoot, true);
    m_WeaponOther->ShowWeapon(true);
}

Handle<FpsPlayerWeapon> FpsPlayerBase::FindOrMakeWeapon(Weapons& weapons, Handle<SceneObject> mount, bool isDouble) {
    const int id = m_Data->weaponId;
    if (const auto made = weapons.find(id); made != weapons.end()) return made->second;

    const std::shared_ptr<PropSaveData> owned = PlayerInfoMgr::data()->propDatas.GetData(id);
    if (!owned) throw std::runtime_error(Format("The player doesn't own the weapon {0}", id));
    const auto values = std::make_shared<const WeaponData>(*owned);
    const auto model = Staging::LoadTemplate(*m_Loader, values->resConfig()->model());
    const auto weapon = Staging::PutInHand(*model, mount, 1)->GetComponent<FpsPlayerWeapon>();
    weapon->Init(values, m_Data, m_TrsCamera, isDouble, m_Loader.get());
    // Stored only after Init, so a throw above leaves no half-made weapon to be found next time.
    return weapons[id] = weapon;
}

void FpsPlayerBase::OnRoleActBehurt(const HurtEvent& event) {
    // The test for 0 keeps death to one announcement: at 10 hit points, two hits of 15 give one
    // death, since the second finds 0 and is ignored.
    if (!IsAboutMe(event.entity) || m_Data->hp() <= 0) return;
    if (!m_Data->gameend) {
        Presentation::Jolt(kHurtJolt, kHurtJoltSeconds);
        AudioMgr::S()->PlaySoundSingleton("sound_player_hurt", false);
    }
    m_Data->SetHp(m_Data->hp() - event.damage);
}

void FpsPlayerBase::OnRoleActDied(const RoleDiedEvent& event) {
    if (!IsAboutMe(event.entity)) return;
    Log::e("我死了");
    Object().SetTag(Engine::kUntagged);
}

void FpsPlayerBase::OnRegCrosshair(const RegCrosshairEvent& event) { m_Crosshair = event.value.As<FpsCrosshair>(); }

void FpsPlayerBase::OnFpsChangeWeapon(const ChangeWeaponEvent& event) {
    m_Data->weaponId = event.value;
    CreateWeapon();
}

void FpsPlayerCol::OnStart() { m_Events.Listen(this, &FpsPlayerCol::OnRoleActDied); }

void FpsPlayerCol::OnDestroy() { m_Events.Clear(); }

void FpsPlayerCol::OnRoleActDied(const RoleDiedEvent& event) {
    // The comparison uses the id in FpsBattleData, so the collider needs no link to the player
    // itself.
    if (event.entity == FpsBattleData::S()->playerId) Object().SetTag(Engine::kUntagged);
}

}  // namespace Torvane::Game
