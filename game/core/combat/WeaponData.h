#pragma once

#include <memory>
#include <vector>

#include "game/core/combat/ValueItems.h"
#include "game/tables/TDPlayerWeapon.h"
#include "game/tables/TDPropBase.h"
#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

class BasementSaveData;
class PropSaveData;

// The combat values of one weapon: its row of the weapon table, changed by the stars of the items involved and grown
// by its level. It is a snapshot; its owner makes a new one when a level, a star or the equipment changes.
// A weapon without a row keeps the defaults: no config, no display rows and an attack of -1.
class WeaponData {
public:
    // A factory's weapon, with its accessory and clothes. With `isNextStar` the weapon is one star higher.
    explicit WeaponData(const BasementSaveData& data, bool isNextStar = false);
    // An owned item at its level.
    explicit WeaponData(const PropSaveData& data, bool isNextStar = false);
    // Any item at level 0, at the star that the player owns or else the first.
    explicit WeaponData(const TDPropBase& data);
    // The row's values alone, before any item or level. It reads neither the tables nor the player's record.
    explicit WeaponData(std::shared_ptr<const TDPlayerWeapon> config);

    const std::shared_ptr<const TDPlayerWeapon>& config() const { return m_weaponConfig; }
    // The weapon's item row: its models, animations and icons.
    const std::shared_ptr<const TDPropBase>& resConfig() const { return m_ResConfig; }
    int clipNum() const { return m_ClipNum; }
    // Steps in a reload, and the seconds of one step.
    int relodNum() const { return m_RelodNum; }
    float reloadTime() const { return m_ReloadTime; }
    // Seconds between shots.
    float iAS() const { return m_IAS; }
    float atkDis() const { return m_AtkDis; }
    float critRate() const { return m_CritRate; }
    float headShotDAM() const { return m_HeadShotDAM; }
    // Before the factory's stage shortens it.
    float buildTime() const { return m_BuildTime; }
    float deadTime() const { return m_DeadTime; }
    const Pellam::BigInteger& realAtk() const { return m_RealAtk; }
    const std::vector<WapeonValueItem>& valueList() const { return m_ValueList; }
    int maxLevel() const { return m_MaxLevel; }

    // Works out the attack and the display rows: at the factory's present level and stage, or at an item's level.
    void UpdateAtk();
    void UpdateAtk(int lv);

    // These apply an item's values at the star that the player owns, or else the first.
    void UpdateWeaponValue(int weaponId, bool isNextStar);
    void UpdateAccessoriesValue(int accessoriesId) { ApplyItem(accessoriesId, false); }
    void UpdateClothesiesValue(int clothesId) { ApplyItem(clothesId, false); }
    // Attacks multiply; times, steps and the level cap replace; the rest add.
    void UpadteBaseData(const PropValueItem& buff);

private:
    void ApplyItem(int id, bool isNextStar);
    void UpdateFactoryAtk(const BasementSaveData& factory);
    void StartValueList(const Pellam::BigInteger& nextAtk);
    void AddFixedValue(Define::WeaponValueType type, const std::string& value);

    std::shared_ptr<const TDPlayerWeapon> m_weaponConfig;
    std::shared_ptr<const TDPropBase> m_ResConfig;
    std::weak_ptr<const BasementSaveData> m_Savedata;
    int m_ClipNum = 0;
    int m_RelodNum = 0;
    float m_ReloadTime = 0;
    float m_Atk = 0;
    float m_AtkAdd = 0;
    float m_IAS = 0;
    float m_AtkDis = 0;
    float m_CritRate = 0;
    float m_HeadShotDAM = 0;
    float m_BuildTime = 0;
    float m_DeadTime = 0;
    Pellam::BigInteger m_RealAtk = -1;
    std::vector<WapeonValueItem> m_ValueList;
    int m_MaxLevel = 1;
};

}  // namespace Torvane::Game
