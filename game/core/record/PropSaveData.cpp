/*
 * Holds the player's items and works out how far each can be raised. The star decides the highest
 * level: each change of star here is followed by UpdateMaxLv, which asks the weapon tables through
 * TableMaxLv. AddProp either raises an owned item's star or builds a new entry and appends it.
 * After a load, InitDatas binds the saved items to their rows and brings their levels and types
 * into line with the tables.
 */
#include "game/core/record/PropSaveData.h"

#include <algorithm>

#include "base/Numeric.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"

namespace Torvane::Game {

void PropSaveData::Serialize(JsonArchive& json) {
    json.Field("id", id);
    json.Field("count", count);
    json.Field("lv", lv);
    json.Field("clip", clip);
    json.Field("star", star);
    json.Field("type", type);
    json.Field("maxLv", maxLv);
    json.Field("firstShow", firstShow);
}

void PropSaveData::Init(int propId, int newStar, int newCount) {
    id = propId;
    star = std::min(newStar, Define::MAX_STAR);
    count = newCount;
    clip = 0;
    firstShow = true;
    if (const auto config = GetConfig()) type = config->type();
    // Needs id and star, so both are set first.
    UpdateMaxLv();
    SetDataDirty();
    Events::Send<UpdateBasementPropEvent>();
    DataAnalysisMgr::S()->CustomEventDic("get_prop", {{"id", Base::ToString(id)}});
}

// Takes a lower star as well; AddProp does the check that lets it only rise.
void PropSaveData::SetStar(int newStar) {
    star = std::min(newStar, Define::MAX_STAR);
    firstShow = true;
    UpdateMaxLv();
    SetDataDirty();
    Events::Send<UpdateBasementPropEvent>();
    DataAnalysisMgr::S()->CustomEventDic("prop_update_star",
                                         {{"id", Base::ToString(id)}, {"star", Base::ToString(star)}});
}

void PropSaveData::AddClip(int clips) {
    // Adding as double keeps the sum from overflowing int before it is converted back.
    clip = Base::ToInt(static_cast<double>(clip) + clips);
    SetDataDirty();
}

void PropSaveData::SetShow() {
    firstShow = false;
    SetDataDirty();
    Events::Send<UpdateBasementPropEvent>();
}

void PropSaveData::AddLv() {
    // A level already above maxLv is brought down to it.
    lv = lv < maxLv ? lv + 1 : maxLv;
    SetDataDirty();
    DataAnalysisMgr::S()->CustomEventDic("prop_update", {{"id", Base::ToString(id)}, {"lv", Base::ToString(lv)}});
}

bool PropSaveData::Advance() {
    if (star >= Define::MAX_STAR) return true;
    // The price is that of the present star, so it is read before the star goes up. With 12 clips
    // and a price of 10, 2 clips are left.
    const int needed = ValueExtensions::AdvancePropClipNum(star);
    if (clip < needed) return false;
    clip -= needed;
    ++star;
    UpdateMaxLv();
    SetDataDirty();
    return true;
}

std::shared_ptr<const TDPropBase> PropSaveData::GetConfig() const { return TDPropBaseTable::GetData(id); }

PropBuffData PropSaveData::GetValue() const { return {id, star}; }

// Capping before adding gives the last star again for an item that already has it, and can't
// overflow.
PropBuffData PropSaveData::GetNextValue() const { return {id, std::min(star, Define::MAX_STAR - 1) + 1}; }

void PropSaveData::UpdateMaxLv() { maxLv = TableMaxLv(); }

int PropSaveData::TableMaxLv() const {
    // Not WeaponData(*this), which takes the star from the list: a new item isn't in it yet.
    WeaponData weapon(TDPlayerWeaponTable::Find(id));
    // An item without a weapon row has no values applied and gets the maximum that WeaponData
    // starts with.
    if (weapon.config()) {
        const PropBuffData values = GetValue();
        for (const PropValueItem& value : values.lstValue()) weapon.UpadteBaseData(value);
    }
    return weapon.maxLevel();
}

void PropSaveData::ClampLevels() {
    // A level beyond the table's is none that play could reach, and the sums of the next level's values would
    // overflow at the ends of int.
    const int most = std::max(TableMaxLv(), 1);
    // std::clamp needs an upper bound no lower than the 1 below it. If most is 60, a saved level
    // of 75 becomes 60 and one of -3 becomes 1. A saved maxLv of 40 stays 40 until UpdateMaxLv
    // next runs.
    lv = std::clamp(lv, 1, most);
    maxLv = std::clamp(maxLv, 1, most);
}

void PropSaveDatas::InitDatas() {
    BindStored<TDPropBaseTable>("an item", [](PropSaveData& item, const auto& row) {
        if (!Define::IsOwnedItem(row->type())) return false;
        item.ClampLevels();
        // The screens list the items by this copy of the row's type.
        KeepSavedId(item.type, item.type == row->type(), row->type(), Format("the type of item {0}", item.id));
        return true;
    });
}

bool PropSaveDatas::AddProp(int id, int star, int count) {
    if (const EntryPtr owned = GetData(id)) {
        // Compared with the capped star, so asking for more than MAX_STAR doesn't count as a rise
        // for an item already at the cap.
        if (owned->star >= std::min(star, Define::MAX_STAR)) return false;
        owned->SetStar(star);
        return true;
    }
    if (!TDPropBaseTable::GetData(id)) return false;
    const auto entry = std::make_shared<PropSaveData>();
    entry->Init(id, star, count);
    // Comes after Init, because the list files the entry under its id.
    Append(entry);
    return true;
}

bool PropSaveDatas::AddPropClip(int id, int count) {
    const EntryPtr owned = GetData(id);
    if (owned) owned->AddClip(count);
    return owned != nullptr;
}

}  // namespace Torvane::Game
