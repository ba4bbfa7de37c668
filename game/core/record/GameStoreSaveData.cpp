/*
 * Keeps the openings left and the end of the cooldown for each store offer, both taken from the
 * offer's table row. InitDatas ties saved entries to their rows, and builds entries from the table
 * only when the save holds none. The row must be bound before an operation that restarts the
 * openings or the cooldown, as both read it.
 */
#include "game/core/record/GameStoreSaveData.h"

#include "game/core/record/Moment.h"
#include "game/tables/TDGameStore.h"

namespace Torvane::Game {

void GameStoreSaveData::Serialize(JsonArchive& json) {
    json.Field("id", id);
    json.Field("productQuality", productQuality);
    json.Field("curItemAdNum", curItemAdNum);
    json.Field("boxRemainTime", boxRemainTime);
}

void GameStoreSaveData::Init(std::shared_ptr<const TDGameStore> config) {
    BindConf(std::move(config));
    id = m_Config->iD();
    productQuality = m_Config->productQuality();
    ResetCurItemAdNum();
    SetBoxRemainTime();
}

void GameStoreSaveData::UpdateCurItemAdNum() {
    // At 0 nothing changes, so the count never goes negative and the record isn't marked dirty.
    if (curItemAdNum <= 0) return;
    --curItemAdNum;
    SetDataDirty();
}

void GameStoreSaveData::ResetCurItemAdNum() {
    curItemAdNum = m_Config->itemMaxAdNum();
    SetDataDirty();
}

void GameStoreSaveData::SetBoxRemainTime() {
    boxRemainTime = Moment::FromNow(m_Config->cDTime());
    SetDataDirty();
}

int GameStoreSaveData::GetBoxRemainTime() const { return Moment::SecondsLeft(boxRemainTime); }

void GameStoreSaveDatas::InitDatas() {
    BindStored<TDGameStoreTable>("a store entry", [](GameStoreSaveData& offer, const auto& row) {
        offer.BindConf(row);
        return true;
    });
    // Entries kept out of play count too, so they alone stop the list from being refilled.
    if (HasStoredEntries()) return;
    for (const auto& row : TDGameStoreTable::dataList()) AddNewData(row);
}

void GameStoreSaveDatas::AddNewData(std::shared_ptr<const TDGameStore> config) {
    const auto entry = std::make_shared<GameStoreSaveData>();
    entry->Init(std::move(config));
    Append(entry);
}

void GameStoreSaveDatas::ResetData() {
    // Cooldowns that are running go on.
    for (const EntryPtr& offer : saveDatas()) offer->ResetCurItemAdNum();
}

}  // namespace Torvane::Game
