#include "game/world/battle/roles/MeteoriteBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/Events.h"
#include "game/tables/TDEnemy.h"
#include "game/tables/TDLevel.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/Presentation.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/extensions/TimeExtensions.h"

namespace Torvane::Game {
namespace {

// This many meteorites are as tough as one zombie.
constexpr int kFrailty = 5;
constexpr float kGrowSeconds = 0.5f;
constexpr float kExplosionSeconds = 3;
// The middle of the flight lies up to so many whole units above and beside the straight way.
constexpr int kRise = 2;
constexpr int kSwerve = 4;
// The share of its flight after which it has plainly left the dragon, with time left to shoot it.
constexpr float kSeenShare = 0.4f;

}  // namespace

void MeteoriteBase::Describe(Engine::Fields<MeteoriteBase>& fields) {
    fields.Inherit<EntityBase>();
    fields.Required("m_Col", &MeteoriteBase::m_Col);
    fields.Required("m_AtkCol", &MeteoriteBase::m_AtkCol);
    fields.Required("m_ParFly", &MeteoriteBase::m_ParFly);
    fields.Required("m_ParBoom", &MeteoriteBase::m_ParBoom);
    fields.Optional("m_ObjTxt", &MeteoriteBase::m_ObjTxt);
    fields.Optional("m_SoundBoom", &MeteoriteBase::m_SoundBoom);
}

void MeteoriteBase::Init(Handle<SceneObject> target, Handle<EnemyBase> context) {
    EntityBase::Init();
    m_Hp = TDLevelTable::GetData(PlayerInfoMgr::data()->currentIdleLevel)->GetHp(false) / kFrailty;
    m_ParFly->Play();
    m_ParBoom->Object().SetActive(false);
    m_Col->entityID = entityID();
    m_Context = context;
    m_Seen = false;

    Object().SetLocalScale(Vector3(0));
    Engine::Tweens::Scale(GetObject(), 1, kGrowSeconds);

    const Vector3 start = Object().GetPosition();
    Vector3 middle = (start + target->GetPosition()) / 2.0f;
    middle.y += static_cast<float>(RandomHelper::Range(0, kRise));
    middle.z += static_cast<float>(RandomHelper::Range(-kSwerve, kSwerve));
    const float flight = context->enemyData()->config->effectTime();
    Engine::Tweens::FollowPath(GetObject(), {start, middle, target->GetPosition() + Engine::kUp}, flight)
        .WhenDone({this, &MeteoriteBase::Land});
    CustomExtensions::CallWithDelay(Timer::S(), {this, &MeteoriteBase::OnSeen}, flight * kSeenShare);
}

// The tip that tells how to meet it waits until it has been seen in the air, or comes as soon as it is shot down, so
// that a player quick enough to hit the first one still gets it. It is left out once the battle has been decided,
// when it would cover the result.
void MeteoriteBase::OnSeen() {
    if (m_Seen) return;
    m_Seen = true;
    if (FpsBattleMgr::IsUnderWay()) TestGuideMgr::S()->TriggerTestGuide({}, {TestGuideMgr::Type::FirstDragonAtk});
}

void MeteoriteBase::RegisterEvent() { Listen(this, &MeteoriteBase::OnRoleActBehurt); }

void MeteoriteBase::OnRoleActBehurt(const HurtEvent& event) {
    if (!IsAboutMe(event.entity)) return;
    m_Hp -= event.damage;
    if (m_Hp > 0) return;
    Bomb();
    OnSeen();
}

void MeteoriteBase::Land() {
    if (m_Context) {
        const RoleData& thrower = *m_Context->roleData();
        Events::Send(HurtEvent{
            .entity = thrower.target_enemy_id, .damage = thrower.GetRealtimeAtk(), .attacker = m_Context->entityID()});
    }
    Bomb();
}

void MeteoriteBase::Bomb() {
    m_AtkCol->SetEnabled(false);
    m_ParFly->Object().SetActive(false);
    if (m_ObjTxt) m_ObjTxt->SetActive(false);
    Staging::ShowEffect(m_ParBoom);
    Presentation::RestartSound(m_SoundBoom);
    Engine::Tweens::KillAll(GetObject());
    Engine::DestroyAfter(GetObject(), kExplosionSeconds);
}

}  // namespace Torvane::Game
