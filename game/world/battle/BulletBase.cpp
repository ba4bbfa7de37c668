/*
 * Moves pooled shots through the scene and turns their hits into HurtEvents. Init places a shot
 * and sets isInit, Tick advances it and looks for enemies around its new position, and Recycle
 * clears isInit and gives the object back to the pool, so a shot needs a new Init before it can
 * tick again. A bullet hurts one enemy and goes; a rocket hurts those within its blast and stays
 * until the explosion has had its time.
 */
#include "game/world/battle/BulletBase.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/events/Events.h"
#include "game/world/battle/roles/RoleBase.h"
#include "game/world/shared/Tags.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/extensions/TimeExtensions.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kBulletSpeed = 25;
constexpr float kRocketSpeed = 15;
constexpr float kTouchRadius = 0.5f;
constexpr float kBlastRadius = 2;
constexpr float kBlastSeconds = 1.5f;

std::vector<Handle<SceneObject>> FindEnemies(Vector3 center, float radius) {
    std::vector<Handle<SceneObject>> enemies;
    for (const Handle<Engine::Collider>& collider : Engine::Physics::FindInSphere(center, radius)) {
        if (collider->Object().HasTag(Tags::kEnemy)) enemies.push_back(collider->GetObject());
    }
    return enemies;
}

}  // namespace

void BulletBase::Describe(Engine::Fields<BulletBase>& fields) {
    fields.Inherit<EntityBase>();
    fields.Required("m_ParticleS", &BulletBase::m_ParticleS);
}

void BulletBase::Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope) {
    EntityBase::Init();
    Object().SetActive(false);
    m_ParticleS->SetActive(false);
    time = 0;
    m_Atk = atk;
    Object().SetPosition(scope);
    // The flight starts at scope and heads for muzzle; the unit length leaves the pace to the
    // speed given to Fly.
    noraml = Engine::Normalized(muzzle - scope);
    isInit = true;
    // The trail is cleared after the move and while hidden, or a reused bullet could draw a streak
    // from where it last flew.
    if (const auto trail = m_ParticleS->GetComponent<Engine::TrailRenderer>()) trail->Clear();
    m_ParticleS->SetActive(true);
    Object().SetActive(true);
    AudioMgr::S()->PlaySoundShoot("S_WEP_Fire_001");
}

void BulletBase::Tick(float delayTime) {
    if (!isInit) return;
    if (!Fly(delayTime, kBulletSpeed)) return Recycle();
    const auto touched = FindEnemies(Object().GetPosition(), kTouchRadius);
    if (touched.empty()) return;
    Hurt(*touched.front());
    Recycle();
}

void BulletBase::Recycle() {
    isInit = false;
    GameObjectPoolMgr::S()->Recycle(GetObject());
}

bool BulletBase::Fly(float seconds, float speed) {
    time += seconds;
    // One second of flight limits the range to about 25 units for a bullet and 15 for a rocket.
    // The step that goes over the limit doesn't move the shot.
    if (time > kFlightSeconds) return false;
    Object().SetPosition(Object().GetPosition() + noraml * seconds * speed);
    return true;
}

void BulletBase::Hurt(const SceneObject& enemy) const {
    // An object with the enemy tag must carry a RoleBase too, since its entity ID addresses the
    // event.
    Events::Send(HurtEvent{.entity = enemy.GetComponent<RoleBase>()->entityID(), .damage = m_Atk});
}

void BulletRL::Describe(Engine::Fields<BulletRL>& fields) {
    fields.Inherit<BulletBase>();
    fields.Required("m_TrsBullet", &BulletRL::m_TrsBullet);
    fields.Required("m_ParBomb", &BulletRL::m_ParBomb);
}

void BulletRL::Init(const BigInteger& atk, Vector3 muzzle, Vector3 scope) {
    BulletBase::Init(atk, muzzle, scope);
    m_TrsBullet->LookAt(muzzle);
    m_ParBomb->Object().SetActive(false);
    isBoom = false;
}

void BulletRL::Tick(float delayTime) {
    if (!isInit || isBoom) return;
    // Unlike a bullet, a rocket also explodes when its flight time runs out.
    if (!Fly(delayTime, kRocketSpeed) || !FindEnemies(Object().GetPosition(), kTouchRadius).empty()) Boom();
}

void BulletRL::Boom() {
    // Set first, this stops Tick from moving the rocket or exploding it again during the 1.5
    // seconds before Recycle; isInit stays true until then.
    isBoom = true;
    for (const Handle<SceneObject>& enemy : FindEnemies(Object().GetPosition(), kBlastRadius)) Hurt(*enemy);
    Staging::ShowEffect(m_ParBomb);
    CustomExtensions::CallWithDelay(Timer::S(), {this, &BulletRL::Recycle}, kBlastSeconds);
}

}  // namespace Torvane::Game
