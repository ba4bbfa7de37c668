/*
 * Equips a soldier from his saved weapon and lets him pick targets. Init builds his data, a bullet
 * pool of his own and the gun or pair of guns in his hands; FindEnemy then locks on to one enemy
 * and switches to the firing state. The pool is named after his entity id and goes when he does.
 */
#include "game/world/battle/roles/FriendBase.h"

#include "engine/physics/Physics.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/record/BasementSaveData.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsPlayerWeapon.h"
#include "game/world/battle/roles/EnemyBase.h"
#include "game/world/battle/roles/RoleRender.h"
#include "game/world/battle/roles/RoleStates.h"
#include "game/world/idle/IdleBulletBase.h"
#include "game/world/shared/Tags.h"
#include "game/world/staging/Staging.h"

namespace Torvane::Game {
namespace {

constexpr int kBullets = 20;

}  // namespace

void FriendBase::Init(std::shared_ptr<BasementSaveData> savedata, std::shared_ptr<ResLoader> loader) {
    RoleBase::Init();
    Object().SetLocalScale(Vector3(1));
    Begin(std::make_shared<FriendData>(this, savedata), std::move(loader));

    // Bullet and gun both come from this one row, through the loader that Begin has just stored.
    const TDPropBase& item = *savedata->GetWeaponData()->resConfig();
    Staging::AddPool(IdleBulletBase::PoolName(entityID()), Staging::LoadTemplate(*resLoader, item.bulletModel()),
                     kBullets);
    const std::shared_ptr<Engine::Template> gun = Staging::LoadTemplate(*resLoader, item.model());
    weapon = Staging::PutInHand(*gun, render()->GetRightHand())->GetComponent<FpsPlayerWeapon>();
    if (item.isDouble())
        weaponOther =
            Staging::PutInHand(*gun, render()->GetLeftHand(), Staging::kLeftGunScale)->GetComponent<FpsPlayerWeapon>();
}

void FriendBase::OnDestroy() {
    RoleBase::OnDestroy();
    // Without data Init never got as far as adding a pool, so there is none to remove.
    if (m_Data) Staging::RemovePool(IdleBulletBase::PoolName(entityID()));
}

std::shared_ptr<FriendData> FriendBase::friendData() const { return std::static_pointer_cast<FriendData>(m_Data); }

void FriendBase::FindEnemy() {
    // A target is kept until its id is set back to INVALID_ID, so he does not switch to another
    // enemy in mid-fight.
    if (m_Data->target_enemy_id != Define::INVALID_ID) return;
    for (const auto& collider : Engine::Physics::FindInSphere(Object().GetPosition(), m_Data->atk_distance)) {
        const SceneObject& part = collider->Object();
        // Accepts vital parts and bodies. Whatever carries these tags must also have an EnemyCol,
        // since the enemy's id is read from it.
        if (!Tags::IsVital(part) && !part.HasTag(Tags::kEnemyBody)) continue;
        m_Data->target_enemy_id = part.GetComponent<EnemyCol>()->entityID;
        // The first match wins, in the order of the search and not by distance.
        return ChangeState(std::make_shared<RoleStateFire>());
    }
}

void FriendBase::Dead() { ChangeState(std::make_shared<RoleStateDied>()); }

}  // namespace Torvane::Game
