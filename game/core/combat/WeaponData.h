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

// The combat values of one weapon: those of its row of the weapon table, changed by the stars of the items involved and
// grown by its level. It is a snapshot; its owner makes a new one when a level, a star or the equipment changes.
// A weapon without a row keeps the defaults: no config, values of 0, no display rows and an attack of -1.
// Its build time is the one before the factory's stage shortens it.
class WeaponData : public WeaponValues {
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
    Pellam::BigInteger m_RealAtk = -1;
    std::vector<WapeonValueItem> m_ValueList;
    int m_MaxLevel = 1;
};

}  // namespace Torvane::Game
