#include "game/world/battle/roles/FriendBase.h"

#include "engine/physics/Physics.h"
#include "game/core/combat/RoleData.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/BasementSaveData.h"
#include "game/world/battle/Presentation.h"
#include "game/world/battle/Tags.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/RoleRender.h"
#include "game/world/battle/roles/RoleStates.h"
#include "game/world/idle/IdleBulletBase.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"

namespace Torvane::Game {
namespace {

constexpr int kBullets = 20;
constexpr float kRightGunScale = 0.9f;
constexpr float kLeftGunScale = 0.85f;

Handle<FpsPlayerWeapon> Arm(const Engine::Template& model, Handle<SceneObject> hand, float scale) {
    const Handle<SceneObject> gun = Presentation::MountGun(model, hand);
    gun->SetLocalScale(Vector3(scale));
    return gun->GetComponent<FpsPlayerWeapon>();
}

}  // namespace

void FriendBase::Init(std::shared_ptr<BasementSaveData> savedata, std::shared_ptr<ResLoader> loader) {
    RoleBase::Init();
    Object().SetLocalScale(Vector3(1));
    Begin(std::make_shared<FriendData>(this, savedata), std::move(loader));

    const TDPropBase& item = *savedata->GetWeaponData()->resConfig();
    GameObjectPoolMgr::S()->AddPool(IdleBulletBase::PoolName(entityID()),
                                    Presentation::LoadTemplate(*resLoader, item.bulletModel()), -1, kBullets);
    const std::shared_ptr<Engine::Template> gun = Presentation::LoadTemplate(*resLoader, item.model());
    weapon = Arm(*gun, render()->GetRightHand(), kRightGunScale);
    if (item.isDouble()) weaponOther = Arm(*gun, render()->GetLeftHand(), kLeftGunScale);
}

void FriendBase::OnDestroy() {
    RoleBase::OnDestroy();
    const Handle<GameObjectPoolMgr> pools = GameObjectPoolMgr::Existing();
    if (pools && m_Data) pools->RemovePool(IdleBulletBase::PoolName(entityID()), false);
}

std::shared_ptr<FriendData> FriendBase::friendData() const { return std::static_pointer_cast<FriendData>(m_Data); }

void FriendBase::FindEnemy() {
    if (m_Data->target_enemy_id != Define::INVALID_ID) return;
    for (const auto& collider : Engine::Physics::FindInSphere(Object().GetPosition(), m_Data->atk_distance)) {
        const SceneObject& part = collider->Object();
        if (!Tags::IsVital(part) && !part.HasTag(Tags::kEnemyBody)) continue;
        m_Data->target_enemy_id = part.GetComponent<EnemyCol>()->entityID;
        return ChangeState(std::make_shared<RoleStateFire>());
    }
}

void FriendBase::Dead() { ChangeState(std::make_shared<RoleStateDied>()); }

}  // namespace Torvane::Game
