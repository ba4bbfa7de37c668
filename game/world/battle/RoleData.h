#pragma once

#include <memory>

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

class BasementSaveData;
class EntityBase;
class TDEnemy;

// A fighter's hit points.
struct RoleRuntimeData {
    RoleRuntimeData CloneValue() const { return *this; }

    BigInteger maxHp;
    BigInteger hp;
};

enum class RoleRuntimeDataTypeEnum {};

// The numbers behind one entity of the shooting battle.
class EntityData {
public:
    virtual ~EntityData() = default;

    virtual void CleanData() { m_Owner = nullptr; }

    const BigInteger& hp() const { return bufferRTData.hp; }
    const BigInteger& maxHp() const { return bufferRTData.maxHp; }

    Handle<EntityBase> context;
    RoleRuntimeData originRTData;  // As it was created.
    RoleRuntimeData bufferRTData;  // As it is now.

protected:
    explicit EntityData(Handle<EntityBase> e) : context(e), m_Owner(e) {}

    void FillHp(const BigInteger& fullHp);
    // Keeps the value between 0 and the maximum. Sends OnRoleActDied at 0, every time, and then OnRoleHpChange.
    void ChangeHp(const BigInteger& value, bool isBoss);

    Handle<EntityBase> m_Owner;
};

// The attack and hit points of an enemy or of the friend. Its role calls InitOriginData once, after making it.
class RoleData : public EntityData {
public:
    explicit RoleData(Handle<EntityBase> e) : EntityData(e) {}

    virtual void InitOriginData() {}
    virtual BigInteger GetRealtimeAtk() const { return atk; }
    // The way of all damage and healing. Its listeners have run by the time it returns.
    void SetHp(const BigInteger& value) { ChangeHp(value, isBoss); }

    BigInteger atk = 1;
    float atk_distance = -1;     // The radius of its search for a target.
    float atk_cd = 0.5f;         // Seconds between attacks.
    float atk_anim_time = 0.5f;  // Seconds from the start of an attack to its hit.
    float move_speed = 2;
    int target_enemy_id = Define::INVALID_ID;
    bool isBoss = false;
};

// An enemy: as its row attacks, and as tough as the current day makes it.
class EnemyData final : public RoleData {
public:
    // It is a boss when either the argument or the row says so.
    EnemyData(Handle<EntityBase> e, std::shared_ptr<const TDEnemy> row, bool asBoss);

    void InitOriginData() override;

    std::shared_ptr<const TDEnemy> config;
};

// The soldier who fights beside the player, with the weapon of a factory.
class FriendData final : public RoleData {
public:
    FriendData(Handle<EntityBase> e, std::shared_ptr<BasementSaveData> factory)
        : RoleData(e), savedata(std::move(factory)) {}

    void InitOriginData() override;

    std::shared_ptr<BasementSaveData> savedata;
};

// The player's hit points and weapon.
class FpsPlayerData final : public EntityData {
public:
    FpsPlayerData(Handle<EntityBase> e, int configId) : EntityData(e), weaponId(configId) {}

    void InitOriginData();
    void UpdateWeaponData(int configId) { weaponId = configId; }
    // Does nothing once the battle is over.
    void SetHp(const BigInteger& value);

    int weaponId;
    bool gameend = false;
};

}  // namespace Torvane::Game
