/*
 * Takes a soldier from the spawn point to its slot, lets it shoot for a limited time and then
 * drops it. OnUpdate leads through these phases; once in place, the soldier searches for a target
 * and fires in the same frame. Targets are kept as numbers and looked up in the battle controller
 * each time, so a dead enemy simply yields null. Death sends the slot number back, which makes
 * room for the next soldier.
 */
#include "game/world/idle/IdleBattleRole.h"

#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/core/record/BasementSaveData.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDPropBase.h"
#include "game/world/idle/IdleBattleCtrller.h"
#include "game/world/idle/IdleBattleEnemy.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/shared/HeldGun.h"
#include "game/world/shared/Tags.h"
#include "game/world/shared/WorldOverlay.h"
#include "game/world/staging/Staging.h"

namespace Torvane::Game {
namespace {

using Define::RoleAnimState;

constexpr float kArrivalDistance = 0.2f;
// A reach of 10 lets the soldier notice enemies up to 15 away.
constexpr float kSightPerReach = 1.5f;
constexpr float kLyingSeconds = 2;
// Only an enemy that is worth shooting at has this tag.
constexpr std::string_view kTargetTags[] = {Tags::kEnemy};

}  // namespace

void IdleBattleRole::Describe(Engine::Fields<IdleBattleRole>& fields) {
    fields.Inherit<IdleBattleUnit>();
    fields.Required("m_WeaponRoot", &IdleBattleRole::m_WeaponRoot);
    fields.Optional("m_WeaponRoot2", &IdleBattleRole::m_WeaponRoot2);
}

void IdleBattleRole::Init(Handle<IdleBattleCtrller> _parent, ResLoader& loader,
                          std::shared_ptr<BasementSaveData> saveData, int _id, int _index, Vector3 _pos,
                          Handle<SceneObject> _emptyPos) {
    m_Parent = _parent;
    m_Id = _id;
    m_Index = _index;
    m_SaveData = std::move(saveData);
    m_WeaponData = m_SaveData->GetWeaponData();
    m_EmptyPos = _emptyPos;
    Staging::HideEffect(m_ParDead);

    const TDPropBase& item = *m_WeaponData->resConfig();
    const auto gun = Staging::LoadTemplate(loader, item.model());
    m_Weapon = Staging::PutInHand(*gun, m_WeaponRoot)->GetComponent<HeldGun>();
    // Both hands hold the same gun template. The second root is optional in the scene data, but a
    // double weapon needs it.
    if (item.isDouble()) {
        m_Weapon2 = Staging::PutInHand(*gun, m_WeaponRoot2, Staging::kLeftGunScale)->GetComponent<HeldGun>();
    }

    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Move);
    agent()->SetDestination(_pos);
    // Without an overlay there is no life bar, and m_UI stays null, which its users check.
    if (const auto ui = WorldOverlay::S()) m_UI = ui->AllocateHpRoleSlider(GetObject());
}

void IdleBattleRole::OnDestroy() {
    IdleBattleUnit::OnDestroy();
    // Covers a soldier who is destroyed before its time is up and so never reached RoleDead.
    ReturnLifeBar();
}

void IdleBattleRole::OnUpdate() {
    if (m_IsDeath) return Sleep(Engine::Hook::Update);  // For good: the dead don't rise.
    if (!m_IsReady) {
        if (HasArrived(kArrivalDistance)) RoleReady();
        return;
    }

    // Life counts only from arrival, so a long walk costs no fighting time.
    m_LiveTime += Engine::Time::Delta();
    if (m_LiveTime > m_WeaponData->deadTime()) return RoleDead();
    // Comes before Fire because it may find a new target or, with none in sight, clear m_IsFire.
    FindEnemy();
    if (m_IsFire) Fire();
    // The bar empties as time passes: after 5 of 20 seconds it shows 0.75.
    if (m_UI) m_UI->SetValue(1 - m_LiveTime / m_WeaponData->deadTime());
}

// Runs on arrival and again in each frame in which FindEnemy sees nobody. Enemy numbers start at
// 1, so -1 matches none.
void IdleBattleRole::RoleReady() {
    m_Target = -1;
    m_IsReady = true;
    m_IsFire = false;
    Object().LookAt(m_EmptyPos->GetPosition());
    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Idle);
}

void IdleBattleRole::FindEnemy() {
    // A target is kept until the battle no longer knows it, even if another enemy comes closer.
    if (m_Parent->GetEnemy(m_Target)) return;
    const float sight = m_WeaponData->atkDis() * kSightPerReach;
    const Vector3 position = Object().GetPosition();
    for (const Handle<Engine::Collider>& collider :
         Engine::Physics::FindTaggedInCapsule(kTargetTags, position, position, sight)) {
        if (const auto enemy = IdleBattleEnemy::TargetOn(collider->Object())) {
            m_Target = enemy->index;
            return RoleFire();
        }
    }
    RoleReady();
}

bool IdleBattleRole::FaceTarget() {
    const Handle<IdleBattleEnemy> target = m_Parent->GetEnemy(m_Target);
    if (target) Object().LookAt(target->Object().GetPosition());
    return target != nullptr;
}

void IdleBattleRole::RoleFire() {
    if (!FaceTarget()) return;
    const float interval = m_WeaponData->iAS();
    // Fits the animation to the rate of fire: an animIAS of 1 with an interval of 0.5 plays it at
    // double speed.
    GameExtensions::ChangeRoleAnimatorState(m_Animator, RoleAnimState::Fire,
                                            m_WeaponData->resConfig()->animIAS() / interval);
    m_IsFire = true;
    m_FireTick = interval;  // The first shot leaves at once.
}

void IdleBattleRole::Fire() {
    if (!FaceTarget()) return;
    m_FireTick += Engine::Time::Delta();
    // With an interval of 0.5, RoleFire sets the tick to 0.5 and a frame of 0.02 makes it 0.52,
    // which fires. The tick then restarts from 0, and the extra 0.02 is not carried over.
    if (m_FireTick <= m_WeaponData->iAS()) return;
    m_FireTick = 0;
    StartRoutine(CreateBullet());
}

Engine::Routine IdleBattleRole::CreateBullet() {
    co_await Engine::EndOfFrame{};  // By then the animator has aimed the gun.
    Shoot(*m_Weapon);
    if (m_Weapon2) Shoot(*m_Weapon2);
}

void IdleBattleRole::Shoot(HeldGun& weapon) {
    // The pool belongs to the factory and was made in IdleBattleCtrller::Init. If it has no bullet
    // to give, the gun still shows its fire.
    if (const auto bullet = IdleBulletBase::Allocate(m_SaveData->id, m_Parent->roleRoot())) {
        // The attack is asked for at each shot, not stored in Init. The last argument tells the
        // bullet whether the soldier holds two guns.
        bullet->Init(m_SaveData->GetAtk(), weapon.muzzle()->GetPosition(), weapon.scopePoint()->GetPosition(),
                     m_SaveData->id, m_Weapon2 != nullptr);
    }
    weapon.ShowFire();
}

void IdleBattleRole::RoleDead() {
    m_IsFire = false;
    Fall(kLyingSeconds);
    // The bar goes back at once, while the body still lies there.
    ReturnLifeBar();
    // Frees the slot now, so a new soldier can be sent before the body is gone.
    Events::Send(IdleRoleDiedEvent{m_Index});
}

void IdleBattleRole::ReturnLifeBar() {
    // Both RoleDead and OnDestroy come here. The exchange leaves null behind, so the bar is
    // recycled only once.
    if (const auto bar = std::exchange(m_UI, nullptr)) bar->Recycle();
}

}  // namespace Torvane::Game
