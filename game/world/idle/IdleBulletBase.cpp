/*
 * Flies a pooled bullet and turns what it touches into damage events. Init arms the bullet and
 * wakes OnUpdate, which moves it and lets Hit choose a test by type. The tests gather colliders by
 * tag and pass them to Strike, which tells an idle battle's enemy from a shooting battle's and
 * sends the matching event. Recycle ends the use, be it on a hit, after the flight time or once a
 * blast has played, and the bullet stays idle until the next Init.
 */
#include "game/world/idle/IdleBulletBase.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "game/world/shared/EnemyCol.h"
#include "game/world/shared/Tags.h"
#include "game/world/shared/WorldOverlay.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/EventSystem.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {
namespace {

using Define::FpsWeaponType;

// At 50 frames a second a step is 50 * 0.02 = 1 unit, just the width of the capsule tested after
// each step. A faster bullet or a smaller kHitRadius would leave gaps in the path.
constexpr float kSpeed = 50;
constexpr float kFlightSeconds = 1;
constexpr float kHitRadius = 0.5f;
constexpr float kHitHalfHeight = 5;
constexpr float kBlastRadius = 2;
constexpr float kBlastSeconds = 1.5f;
constexpr float kScatterOffsets[] = {0.02f, 0.01f, 0, -0.01f, -0.02f};
// Strike does something only to objects with one of these, and the base has many colliders without.
constexpr std::string_view kStruckTags[] = {Tags::kEnemy, Tags::kEnemyBody, Tags::kEnemyHead, Tags::kEnemyWeakness};

// The part of a shooting battle's enemy that the object is, if any.
Handle<EnemyCol> EnemyPartOn(const SceneObject& object) {
    // kEnemyAtk is left out here as in kStruckTags, so unlike Tags::IsEnemyPart this does not ask
    // for it.
    const bool tagged = object.HasTag(Tags::kEnemyBody) || Tags::IsVital(object);
    return tagged ? object.GetComponent<EnemyCol>() : nullptr;
}

}  // namespace

void IdleBulletBase::Describe(Engine::Fields<IdleBulletBase>& fields) {
    fields.Optional("m_Type", &IdleBulletBase::m_Type);
    fields.Required("m_ParticleS", &IdleBulletBase::m_ParticleS);
    fields.Optional("m_ParBomb", &IdleBulletBase::m_ParBomb);
}

std::string IdleBulletBase::PoolName(int roleId) { return "idlebullets" + std::to_string(roleId); }

Handle<IdleBulletBase> IdleBulletBase::Allocate(int roleId, Handle<SceneObject> parent) {
    const Handle<SceneObject> object = GameObjectPoolMgr::S()->Allocate(PoolName(roleId));
    if (!object) return nullptr;
    object->SetParent(parent);
    return object->GetComponent<IdleBulletBase>();
}

void IdleBulletBase::Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope, int roleId, bool isDouble) {
    m_Atk = isDouble ? atk / 2 : atk;
    m_Time = 0;
    m_IsInit = true;
    m_IsBoom = false;
    Wake(Engine::Hook::Update);
    m_Noraml = Engine::Normalized(muzzle - scope);
    m_Noraml.y = 0;

    // It moves while inactive, or its trail would reach back to where it last hit.
    Object().SetActive(false);
    Object().SetPosition(muzzle);
    Staging::HideEffect(m_ParBomb);
    m_ParticleS->SetActive(true);
    Object().SetActive(true);
    if (const auto trail = m_ParticleS->GetComponent<Engine::TrailRenderer>()) trail->Clear();

    if (m_Type != FpsWeaponType::Range || roleId == kPellet) return;
    // With an attack of 100, this bullet and its five pellets deal 20 each, or 120 if all of them
    // hit. The division starts again from the whole attack, which replaces the half set above for
    // a pair.
    m_Atk = atk / std::size(kScatterOffsets);
    for (const float offset : kScatterOffsets) {
        if (const auto pellet = Allocate(roleId, Object().GetParent())) {
            // The offset moves the muzzle but not the scope, so it also turns the flight a little.
            // kPellet makes the nested Init return before it scatters in turn, and false keeps the
            // fifth from being halved.
            pellet->Init(m_Atk, muzzle + offset, scope, kPellet, false);
        }
    }
}

void IdleBulletBase::OnUpdate() {
    if (!m_IsInit || m_IsBoom) return Sleep(Engine::Hook::Update);  // Until it is fired again.
    m_Time += Engine::Time::Delta();
    if (m_Time > kFlightSeconds) return Recycle();

    Object().SetPosition(Object().GetPosition() + Object().GetRotation() * (m_Noraml * Engine::Time::Delta() * kSpeed));
    Hit();
}

void IdleBulletBase::Hit() {
    switch (m_Type) {
        case FpsWeaponType::Single:
        case FpsWeaponType::Range: return SignleHitTest();
        case FpsWeaponType::Penetrate: return PenetrateHitTest();
        case FpsWeaponType::Blast: return BlastHitTest();
    }
}

void IdleBulletBase::SignleHitTest() {
    for (const auto& collider : FindTouched()) {
        if (Strike(collider)) return Recycle();
    }
}

void IdleBulletBase::PenetrateHitTest() {
    // Nothing is recycled here: the bullet flies on until its time is up, and strikes an enemy
    // again in each frame in which it still touches him.
    for (const auto& collider : FindTouched()) Strike(collider);
}

void IdleBulletBase::BlastHitTest() {
    const auto isTarget = [](const auto& collider) { return IdleBattleEnemy::TargetOn(collider->Object()) != nullptr; };
    if (std::ranges::none_of(FindTouched(), isTarget)) return;

    // From here on OnUpdate neither moves nor tests the bullet, so the blast strikes once and the
    // timer below brings it back.
    m_IsBoom = true;
    const Vector3 center = Object().GetPosition();
    // Both ends are the same point, which makes the capsule a sphere around the bullet.
    for (const auto& collider : Engine::Physics::FindTaggedInCapsule(kStruckTags, center, center, kBlastRadius)) {
        Strike(collider);
    }
    Staging::ShowEffect(m_ParBomb);
    m_Timer = Timer::S()->Post2Scale({this, [this](int) { Recycle(); }}, kBlastSeconds);
}

std::vector<Handle<Engine::Collider>> IdleBulletBase::FindTouched() const {
    const Vector3 position = Object().GetPosition(), half = Engine::kUp * kHitHalfHeight;
    return Engine::Physics::FindTaggedInCapsule(kStruckTags, position - half, position + half, kHitRadius);
}

bool IdleBulletBase::Strike(Handle<Engine::Collider> collider) const {
    if (!collider) return false;  // An earlier hit of this frame destroyed it.
    const Handle<SceneObject> object = collider->GetObject();
    const Handle<WorldOverlay> ui = WorldOverlay::S();

    if (const auto enemy = IdleBattleEnemy::TargetOn(*object)) {
        // The number is asked for before the event is sent, as a hit may destroy the enemy's
        // object.
        if (ui) ui->AllocateHitIdleUI(object, m_Atk);
        Events::Send(IdleEnemyHurtEvent{enemy->index, m_Atk});
        return true;
    }
    if (const auto part = EnemyPartOn(*object)) {
        if (ui) ui->AllocateHitFpsUI(object, m_Atk);
        Events::Send(HurtEvent{.entity = part->entityID, .damage = m_Atk, .headShot = false});
        return true;
    }
    return false;
}

void IdleBulletBase::Recycle() {
    m_IsInit = false;
    // A blast timer left running would recycle the bullet in the middle of a later use.
    Timer::CancelAndClear(m_Timer);
    GameObjectPoolMgr::S()->Recycle(GetObject());
}

void IdleBulletBase::OnDestroy() { Timer::CancelAndClear(m_Timer); }

}  // namespace Torvane::Game
