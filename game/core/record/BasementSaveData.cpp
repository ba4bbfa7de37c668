/*
 * Keeps each factory's saved level, stage and equipment in step with its table row and with the
 * weapon values derived from them. InitDatas joins the loaded entries to their rows and creates
 * the absent ones; both ways lead through BindConf, which repairs the fields and builds the weapon
 * values. Later changes go through AddLv and EquipProp, which rebuild those values and mark the
 * record dirty. The getters need BindConf to have run, since they read the row or the weapon
 * values.
 */
#include "game/core/record/BasementSaveData.h"

#include <algorithm>

#include "game/core/combat/WeaponData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDPropBase.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"

namespace Torvane::Game {
namespace {

constexpr int kFirstStageLevel = 10;
constexpr int kLevelsPerStage = 25;

using Define::PropType;

// A place in a factory for an item of one type, and the factory's own item for it.
struct Slot {
    // Pointers to members let BindConf treat the four places alike: `field` is where the entry
    // holds the item, and `own` is the row's getter for the default.
    int BasementSaveData::*field;
    PropType type;
    int (TDBasement::*own)() const;
    std::string_view name;
};

// The start-up refuses tables in which a weapon item has no weapon values, so its type alone tells whether an item can
// be a factory's own weapon, on whose values the factory's are built.
constexpr Slot kSlots[] = {
    {&BasementSaveData::weaponBaseId, PropType::RoleWeapon, &TDBasement::weaponId, "own weapon"},
    {&BasementSaveData::weaponId, PropType::RoleWeapon, &TDBasement::weaponId, "weapon"},
    {&BasementSaveData::clothesId, PropType::RoleClothes, &TDBasement::clothesId, "clothes"},
    {&BasementSaveData::accessoriesId, PropType::RoleAccessories, &TDBasement::accessoriesId, "accessory"}};

// The place that equipping an item of that type fills. The factory's own weapon is never equipped.
int BasementSaveData::*SlotOf(PropType type) {
    for (const Slot& slot : kSlots) {
        // RoleWeapon stands twice in kSlots, with the own weapon first. Without this test,
        // equipping a weapon would overwrite weaponBaseId.
        if (slot.type == type && slot.field != &BasementSaveData::weaponBaseId) return slot.field;
    }
    return nullptr;
}

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

bool BasementSaveData::RaisesStage(int level) { return level == kFirstStageLevel || level % kLevelsPerStage == 0; }

void BasementSaveData::Serialize(JsonArchive& json) {
    json.Field("id", id);
    json.Field("weaponBaseId", weaponBaseId);
    json.Field("weaponId", weaponId);
    json.Field("clothesId", clothesId);
    json.Field("accessoriesId", accessoriesId);
    json.Field("lv", lv);
    json.Field("stage", stage);
}

void BasementSaveData::Init(std::shared_ptr<const TDBasement> config) {
    // The id is set before BindConf, whose warnings quote it. The places are emptied so that
    // BindConf fills them from the row.
    id = config->iD();
    weaponBaseId = weaponId = clothesId = accessoriesId = Define::INVALID_ID;
    BindConf(std::move(config));
    SetDataDirty();
}

void BasementSaveData::BindConf(std::shared_ptr<const TDBasement> config) {
    m_Config = std::move(config);
    for (const Slot& slot : kSlots) {
        int& item = this->*slot.field;
        const int own = (*m_Config.*slot.own)();
        if (item == Define::INVALID_ID) {
            item = own;
        } else {
            // A saved item stays only if the item table has it under the slot's type; otherwise
            // the row's own item takes its place.
            KeepSavedId(item, TDPropBaseTable::FindOfType(item, slot.type) != nullptr, own,
                        Format("the {0} of factory {1}", slot.name, id));
        }
    }
    lv = std::max(std::min(lv, m_Config->maxLv()), 0);
    // This comes last, so that the weapon values are built from the corrected items and level.
    UpdateData();
}

void BasementSaveData::AddLv() {
    if (lv < m_Config->maxLv()) {
        ++lv;
        // The test sees the level just reached: going from 9 to 10 or from 24 to 25 raises the
        // stage, going from 10 to 11 does not. The stage changes before UpdateData, so the new
        // weapon values are built with it.
        if (IsUpStage()) ++stage;
        UpdateData();
    }
    SetDataDirty();
    Events::Send(UpgradeFactoryLvEvent{id, lv});
    DataAnalysisMgr::S()->CustomEventDic("basement_update", {{"id", Base::ToString(id)}, {"lv", Base::ToString(lv)}});
}

void BasementSaveData::UpdateData() { m_WeaponData = std::make_shared<WeaponData>(*this); }

void BasementSaveData::EquipProp(Define::PropType type, int propId) {
    if (const auto slot = SlotOf(type)) this->*slot = propId;
    UpdateData();
    SetDataDirty();
}

bool BasementSaveData::IsPropEquip(Define::PropType type, int propId) const {
    const auto slot = SlotOf(type);
    return slot && this->*slot == propId;
}

// Each stretch is measured from its own start: level 4 gives 4/10, level 15 gives 5/15 and level
// 30 gives 5/25. Reaching a stage level puts the share back to 0.
float BasementSaveData::GetUpStageFilled() const {
    if (lv < kFirstStageLevel) return Share(lv, kFirstStageLevel);
    if (lv < kLevelsPerStage) return Share(lv - kFirstStageLevel, kLevelsPerStage - kFirstStageLevel);
    return Share(lv % kLevelsPerStage, kLevelsPerStage);
}

BigInteger BasementSaveData::GetAtk() {
    // An attack of -1 calls for a rebuild. UpdateData replaces the object, so the value is read
    // again through m_WeaponData.
    if (m_WeaponData->realAtk() == -1) UpdateData();
    return m_WeaponData->realAtk();
}

BigInteger BasementSaveData::GetAtkDps() {
    // GetAtk may replace m_WeaponData, so it runs before the attack speed is read; both values
    // then come from the same object.
    const BigInteger atk = GetAtk();
    return ValueExtensions::WeaponDps(atk, m_WeaponData->iAS());
}

float BasementSaveData::GetTime() const {
    return ValueExtensions::IdleWeaponBuildTime(m_WeaponData->buildTime(), stage);
}

BigInteger BasementSaveData::GetUpgradePrice() const {
    return ValueExtensions::IdleWeaponUpgradePrice(BigInteger(m_Config->upgradePrice()), lv, id);
}

void BasementSaveDatas::InitDatas() {
    BindStored<TDBasementTable>("a factory", [](BasementSaveData& factory, const auto& row) {
        factory.BindConf(row);
        return true;
    });
    // Rows that still have no entry get a locked factory, so a row added to the table also turns
    // up in an older save.
    for (const auto& row : TDBasementTable::dataList()) {
        if (!GetData(row->iD())) AddNewData(row);
    }
}

void BasementSaveDatas::AddNewData(std::shared_ptr<const TDBasement> config) {
    const auto entry = std::make_shared<BasementSaveData>();
    entry->Init(std::move(config));
    Append(entry);
}

BasementSaveDatas::EntryPtr BasementSaveDatas::GetDataByWeapon(int id) const {
    // Searching from the back finds the last match. It compares the own weapon, not the one
    // equipped.
    const auto found = std::find_if(saveDatas().rbegin(), saveDatas().rend(),
                                    [id](const EntryPtr& factory) { return factory->weaponBaseId == id; });
    return found == saveDatas().rend() ? nullptr : *found;
}

}  // namespace Torvane::Game
