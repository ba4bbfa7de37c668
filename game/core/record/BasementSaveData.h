#pragma once

#include "game/core/record/RecordPart.h"
#include "game/enums/Define.h"
#include "pellam/kernel/BigInteger.h"

namespace Torvane::Game {

class TDBasement;
class WeaponData;

// One factory: its level, its stage and its equipment.
// The fields are the save file's. Read them freely; change them through the operations, which mark the record dirty.
class BasementSaveData : public RecordPart, public std::enable_shared_from_this<BasementSaveData> {
public:
    void Serialize(JsonArchive& json);

    // Whether reaching that level raises the stage: level 10, and every multiple of 25.
    static bool RaisesStage(int level);

    // Makes this the new, locked factory of the row.
    void Init(std::shared_ptr<const TDBasement> config);
    // Joins a loaded factory to its row, which caps its level and gives the row's item to each place that is empty or
    // holds an item of another type (the own weapon and the weapon hold character weapons), with a warning.
    void BindConf(std::shared_ptr<const TDBasement> config);

    // Held at the row's highest level; the event is sent even then.
    void AddLv();
    // Replaces the weapon values.
    void UpdateData();
    // Does nothing for a type that isn't one of the three slots.
    void EquipProp(Define::PropType type, int propId);
    bool IsPropEquip(Define::PropType type, int propId) const;

    // Replaced at every change, so whoever keeps it has the values of that moment.
    const std::shared_ptr<WeaponData>& GetWeaponData() const { return m_WeaponData; }
    const std::shared_ptr<const TDBasement>& GetConfig() const { return m_Config; }
    bool IsUpStage() const { return RaisesStage(lv); }
    // The way to the next stage, from 0 to 1.
    float GetUpStageFilled() const;
    BigInteger GetAtk();
    BigInteger GetAtkDps();
    // Seconds to build one soldier.
    float GetTime() const;
    BigInteger GetUpgradePrice() const;

    int id = 0;
    int weaponBaseId = Define::INVALID_ID;  // The factory's own weapon, whatever is equipped.
    int weaponId = Define::INVALID_ID;
    int clothesId = Define::INVALID_ID;
    int accessoriesId = Define::INVALID_ID;
    int lv = 0;  // 0 while it is locked.
    int stage = 0;

private:
    std::shared_ptr<const TDBasement> m_Config;
    std::shared_ptr<WeaponData> m_WeaponData;
};

// The factories: one for every row of their table.
class BasementSaveDatas : public SaveList<BasementSaveData> {
public:
    void InitDatas();
    void AddNewData(std::shared_ptr<const TDBasement> config);
    // The last factory whose own weapon this is; null when there is none.
    EntryPtr GetDataByWeapon(int id) const;
};

}  // namespace Torvane::Game
