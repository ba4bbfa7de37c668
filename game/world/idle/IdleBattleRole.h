#pragma once

#include <memory>

#include "game/world/idle/IdleBattleUnit.h"

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

class BasementSaveData;
class HeldGun;
class IdleBattleCtrller;
class LifeBar;
class WeaponData;

// A soldier of the idle battle. He walks to his slot and shoots at whatever comes within reach, until his time
// there is up.
class IdleBattleRole final : public IdleBattleUnit {
public:
    static void Describe(Engine::Fields<IdleBattleRole>& fields);

    // `_index` is his slot and `_pos` its place. He keeps the factory's present weapon, but shoots with whatever
    // attack it has at the time.
    void Init(Handle<IdleBattleCtrller> _parent, ResLoader& loader, std::shared_ptr<BasementSaveData> saveData, int _id,
              int _index, Vector3 _pos, Handle<SceneObject> _emptyPos);

    int id() const { return m_Id; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void RoleReady();
    void FindEnemy();
    void RoleFire();
    void Fire();
    Engine::Routine CreateBullet();
    void Shoot(HeldGun& weapon);
    void RoleDead();
    // False when the target is gone.
    bool FaceTarget();
    void ReturnLifeBar();

    Handle<SceneObject> m_WeaponRoot;
    Handle<SceneObject> m_WeaponRoot2;

    Handle<HeldGun> m_Weapon;
    Handle<HeldGun> m_Weapon2;  // Only for a double weapon.
    int m_Id = -1;
    int m_Index = -1;
    bool m_IsFire = false;
    float m_LiveTime = 0;  // Spent at the slot.
    std::shared_ptr<BasementSaveData> m_SaveData;
    std::shared_ptr<const WeaponData> m_WeaponData;
    Handle<IdleBattleCtrller> m_Parent;
    Handle<LifeBar> m_UI;
    int m_Target = -1;
    float m_FireTick = 0;  // Since the last shot.
};

}  // namespace Torvane::Game
