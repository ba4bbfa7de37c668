/*
 * Runs a gun from trigger to damage. Fire plays the flash, picks a hit rule by weapon type, then
 * spends bullets and reports the clip. The rules roll damage once per shot, test along the
 * camera's forward axis, and end in Strike, which shows the number and sends the hurt event. Init
 * supplies the weapon data, camera and impact pool that all of this needs. An uninitialised gun
 * can still use ShowFire and muzzle, while the left gun of a pair stops after the flash.
 */
#include "game/world/battle/player/FpsPlayerWeapon.h"

#include <algorithm>

#include "base/Numeric.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/events/Events.h"
#include "game/world/battle/Presentation.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsCrosshair.h"
#include "game/world/battle/player/Victims.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/shared/Tags.h"
#include "game/world/shared/WorldOverlay.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/extensions/TimeExtensions.h"
#include "pellam/resources/ResLoader.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {
namespace {

using Define::FpsWeaponType;
using Define::WeaponAnimState;
using Engine::RayHit;
namespace Physics = Engine::Physics;

constexpr int kImpacts = 30;
constexpr float kImpactSeconds = 1.5f;
constexpr float kKickSeconds = 0.14f;
// Critical rates are compared in steps of one ten-thousandth, so a rate of 0.25 becomes a
// threshold of 2500.
constexpr int kCritRolls = 10000;
constexpr int kCritFactor = 2;

}  // namespace

void FpsPlayerWeapon::Describe(Engine::Fields<FpsPlayerWeapon>& fields) {
    fields.Optional("m_Animator", &FpsPlayerWeapon::m_Animator);
    fields.Optional("m_Type", &FpsPlayerWeapon::m_Type);
    fields.Optional("m_FireTestRange", &FpsPlayerWeapon::m_FireTestRange);
    fields.Optional("m_CrosshairPrefab", &FpsPlayerWeapon::m_CrosshairPrefab);
    fields.Required("m_ParFire", &FpsPlayerWeapon::m_ParFire);
    fields.Optional("m_ParBlast", &FpsPlayerWeapon::m_ParBlast);
    fields.Optional("scope", &FpsPlayerWeapon::scope);
    fields.Optional("m_Kick", &FpsPlayerWeapon::m_Kick);
    fields.Optional("m_SoundReload", &FpsPlayerWeapon::m_SoundReload);
    fields.Optional("m_SoundImpact", &FpsPlayerWeapon::m_SoundImpact);
}

// The left gun returns before the crosshair and the pool are made, and OnDestroy relies on that
// split. Its clip is filled here too, and since Fire returns before spending on that side,
// shooting never lowers it.
void FpsPlayerWeapon::Init(std::shared_ptr<const WeaponData> createConfig, std::shared_ptr<const FpsPlayerData> data,
                           Handle<SceneObject> camera, bool isDouble, ResLoader* loader) {
    Object().SetLocalScale(Vector3(1));
    m_IsInit = true;
    m_IsDouble = isDouble;
    weaponData = std::move(createConfig);
    m_HitRange = weaponData->config()->range();
    m_FireDis = static_cast<float>(weaponData->config()->distance());
    m_Ballistic = weaponData->config()->ballistic();
    m_Data = std::move(data);
    m_TrsCamera = camera;
    // Keeps the flash hidden until ShowFire plays it.
    m_ParFire->Object().SetActive(false);
    atk_cd = weaponData->iAS();
    leftClip = weaponData->clipNum();

    if (isDouble) {
        const std::string controller = weaponData->resConfig()->animatorProp() + "_L";
        if (m_Animator) m_Animator->SetController(loader->LoadSync<Engine::AnimatorController>(controller));
        return;
    }
    if (m_CrosshairPrefab) m_Crosshair = m_CrosshairPrefab->Instantiate()->GetComponent<FpsCrosshair>();
    if (m_ParBlast) GameObjectPoolMgr::S()->AddPool(ImpactPool(), m_ParBlast, -1, kImpacts);
}

void FpsPlayerWeapon::OnDestroy() {
    // An uninitialised gun has no weapon data to name a pool from, and a left gun made neither
    // crosshair nor pool. The pool name depends only on the weapon id, so a left gun that removed
    // it would take away the right one's.
    if (!m_IsInit || m_IsDouble) return;
    if (m_Crosshair) Engine::Destroy(m_Crosshair->GetObject());
    Staging::RemovePool(ImpactPool());
}

Handle<SceneObject> FpsPlayerWeapon::muzzle() const { return m_ParFire->GetObject(); }

// Needs Init, because the clip is reported on hiding as well as on showing. When guns are swapped,
// hide the old one before showing the new one, or the last count sent is that of the gun put away.
void FpsPlayerWeapon::ShowWeapon(bool isShow) {
    m_ParFire->Object().SetActive(false);
    Object().SetActive(isShow);
    if (m_Crosshair) m_Crosshair->Object().SetActive(isShow);
    ReportClip();
}

void FpsPlayerWeapon::ShowIdle() { Animate(WeaponAnimState::None); }

void FpsPlayerWeapon::ShowFire() {
    Staging::ShowEffect(m_ParFire);
    // A gun that isn't the player's has no weapon data, so it animates at normal speed and plays
    // no shot sound.
    if (!m_IsInit) return Animate(WeaponAnimState::Fire);
    Animate(WeaponAnimState::Fire, weaponData->resConfig()->animIAS() / weaponData->iAS());
    AudioMgr::S()->PlaySoundShoot(weaponData->resConfig()->audio());
}

void FpsPlayerWeapon::ShowReload() {
    Animate(WeaponAnimState::Reload, weaponData->resConfig()->animReloadTime() / weaponData->reloadTime());
    Presentation::RestartSound(m_SoundReload);
}

void FpsPlayerWeapon::Fire() {
    // Tests for less than one, not for zero, because a pair can take the count from 1 to -1.
    if (leftClip < 1) return;
    ShowFire();
    if (m_IsDouble) return;

    Presentation::Jolt(m_Kick, kKickSeconds);
    switch (m_Type) {
        case FpsWeaponType::Single: SignleHitTest(); break;
        case FpsWeaponType::Range: RangeHitTest(); break;
        case FpsWeaponType::Penetrate: PenetrateHitTest(); break;
        case FpsWeaponType::Blast: BlastHitTest(); break;
    }
    // The right gun pays for both, as the left one has already returned above.
    leftClip -= weaponData->resConfig()->isDouble() ? 2 : 1;
    ReportClip();
}

void FpsPlayerWeapon::ResetClip(int times) {
    ShowIdle();
    // Whole division: a clip of 30 in 4 steps gains 7 each time and ends at 28 from empty, while
    // 25 bullets become 30, not 32. `times` must not be zero.
    leftClip = std::min(leftClip + weaponData->clipNum() / times, weaponData->clipNum());
    ReportClip();
}

bool FpsPlayerWeapon::FireTest() const {
    // A capsule along the view, with the test range as its radius. Ground in between is not
    // considered, so a true result doesn't promise that the shot will land.
    const auto near = Physics::FindInCapsule(m_TrsCamera->GetPosition(), EndOfRange(), m_FireTestRange);
    return std::ranges::any_of(near, [](const Handle<Engine::Collider>& collider) {
        return Tags::IsEnemyPart(collider->Object()) || collider->Object().HasTag(Tags::kEnemy);
    });
}

void FpsPlayerWeapon::SignleHitTest() { StrikeNearest(m_TrsCamera->GetForward(), RollShot(), true); }

void FpsPlayerWeapon::RangeHitTest() {
    Shot pellet = RollShot();
    // The roll is shared, so the pellets are all critical or none are. The division drops the
    // remainder: 100 over 8 pellets is 12 each, 96 in total. The pellet count must be at least 1.
    pellet.damage /= m_Ballistic;
    for (int i = 0; i < m_Ballistic; ++i) {
        // The first pellet goes straight. The others stray from a point at full range, so a hit
        // range of 2 at a distance of 50 stays a narrow spread; added to the bare forward axis it
        // would be a very wide one.
        const float stray = i == 0 ? 0 : RandomHelper::Range(-m_HitRange, m_HitRange);
        StrikeNearest(m_TrsCamera->GetForward() * m_FireDis + Vector3(stray), pellet, false);
    }
}

void FpsPlayerWeapon::PenetrateHitTest() {
    const Shot shot = RollShot();
    Victims victims;
    // Relies on the nearest-first order: the ground ends the loop, and enemies behind it are
    // spared. Striking waits until the ray is done, because a head met later replaces a body
    // already noted for the same enemy.
    for (const RayHit& hit : CastRay(m_TrsCamera->GetForward())) {
        ShowImpact(hit.point);
        if (hit.object->HasTag(Tags::kGround)) break;
        victims.Add(hit.object);
    }
    for (const Handle<SceneObject>& body : victims.bodies) Strike(body, shot, false, true);
    for (const Handle<SceneObject>& head : victims.heads) Strike(head, shot, true, true);
}

void FpsPlayerWeapon::BlastHitTest() {
    const Shot shot = RollShot();
    const auto hit = Physics::CastRay(m_TrsCamera->GetPosition(), m_TrsCamera->GetForward(), m_FireDis);
    // When the first thing hit is neither ground nor enemy, or nothing is hit, the effect shows at
    // full range and nobody is hurt.
    if (!hit || !(hit->object->HasTag(Tags::kGround) || Tags::IsEnemyPart(*hit->object)))
        return ShowImpact(EndOfRange());

    ShowImpact(hit->point);
    Victims victims;
    for (const auto& collider : Physics::FindInSphere(hit->point, m_HitRange))
        victims.Add(collider->GetObject(), false);
    // Heads were told not to count, so every victim is in this list and the other one stays empty.
    for (const Handle<SceneObject>& part : victims.bodies) Strike(part, shot, false, false);
}

FpsPlayerWeapon::Shot FpsPlayerWeapon::RollShot() const {
    // The lowest roll is 1 and the comparison is strict, so a rate of 0 never turns critical.
    const bool isCrit = weaponData->critRate() * kCritRolls > static_cast<float>(RandomHelper::Range(1, kCritRolls));
    return {isCrit ? weaponData->realAtk() * kCritFactor : weaponData->realAtk(), isCrit};
}

BigInteger FpsPlayerWeapon::HeadDamage(const BigInteger& damage) const {
    constexpr int kPercent = 100;
    // The factor becomes a whole percentage, so decimals past the second are lost. Multiplying
    // first keeps precision: 250 at 1.5 gives 250 * 150 / 100 = 375, where dividing first would
    // give 300.
    return damage * Base::ToInt(weaponData->headShotDAM() * kPercent) / kPercent;
}

// The nearest first.
std::vector<RayHit> FpsPlayerWeapon::CastRay(Vector3 direction) const {
    return Physics::CastRayAll(m_TrsCamera->GetPosition(), direction, m_FireDis);
}

void FpsPlayerWeapon::StrikeNearest(Vector3 direction, const Shot& shot, bool offset) {
    for (const RayHit& hit : CastRay(direction)) {
        // Colliders that are neither enemy nor ground don't stop the ray, but each one passed
        // still shows an impact.
        ShowImpact(hit.point);
        if (Tags::IsEnemyPart(*hit.object)) return Strike(hit.object, shot, Tags::IsVital(*hit.object), offset);
        if (hit.object->HasTag(Tags::kGround)) return;
    }
}

void FpsPlayerWeapon::Strike(Handle<SceneObject> part, const Shot& shot, bool isHead, bool offset) const {
    const BigInteger damage = isHead ? HeadDamage(shot.damage) : shot.damage;
    // The overlay may be absent; the damage is sent all the same.
    if (const auto ui = WorldOverlay::S()) ui->AllocateHitUI(part, damage, isHead, shot.isCrit, offset);
    // Finding the owner reads the part's EnemyCol without a check, so callers may pass only parts
    // that passed IsEnemyPart.
    Events::Send(HurtEvent{.entity = Victims::OwnerOf(*part), .damage = damage, .headShot = isHead});
}

void FpsPlayerWeapon::ShowImpact(Vector3 point) const {
    Presentation::RestartSound(m_SoundImpact);
    // Init makes the pool only when there is a blast effect, so a gun without one just plays the
    // sound.
    const Handle<SceneObject> effect = m_ParBlast ? GameObjectPoolMgr::S()->Allocate(ImpactPool()) : nullptr;
    if (!effect) return;
    // Kept out of the gun's own hierarchy, so that putting the gun away doesn't hide an impact
    // still playing.
    effect->SetParent(m_Data->context->Object().GetParent());
    effect->SetPosition(point);
    Staging::ShowEffect(effect);
    // It goes with the scene, and then so does this call.
    const Run<> recycle(effect, [effect] { GameObjectPoolMgr::S()->Recycle(effect); });
    CustomExtensions::CallWithDelay(Timer::S(), recycle, kImpactSeconds);
}

Vector3 FpsPlayerWeapon::EndOfRange() const {
    return m_TrsCamera->GetPosition() + m_TrsCamera->GetForward() * m_FireDis;
}

// Weapon 7 gives "BlastEft7". Init, ShowImpact and OnDestroy must all arrive at the same name.
std::string FpsPlayerWeapon::ImpactPool() const { return Format("BlastEft{0}", weaponData->config()->iD()); }

void FpsPlayerWeapon::Animate(WeaponAnimState state, float speed) const {
    if (m_Animator) GameExtensions::ChangeWeaponAnimatorState(m_Animator, state, speed);
}

void FpsPlayerWeapon::ReportClip() const {
    // The left gun's count doesn't follow the shots, so reporting it would override the right
    // gun's.
    if (!m_IsDouble) Events::Send(ClipNumEvent{leftClip, weaponData->clipNum()});
}

}  // namespace Torvane::Game
