#include "pellam/save/ItemPair.h"

#include "base/Numeric.h"
#include "pellam/kernel/files/JsonArchive.h"

namespace Pellam {

void ItemPair::Serialize(JsonArchive& json) {
    json.Field("a", m_ItemID);
    json.Field("b", m_ItemCount);
}

void ItemPair::SetItemID(int id) {
    m_ItemID = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    m_ItemCount = count;
    SetDataDirty();
}

void ItemPair::AddItemCount(int count) { SetItemCount(Base::ToInt(static_cast<double>(m_ItemCount) + count)); }

void ItemPairHandler::Serialize(JsonArchive& json) {
    json.Field("a", m_Items);
    if (json.IsReading()) {
        std::erase(m_Items, nullptr);
        m_ItemMap.reset();
    }
}

void ItemPairHandler::Enter(ItemMap& map, const std::shared_ptr<ItemPair>& pair) const {
    if (!map.emplace(pair->GetItemID(), pair).second) {
        throw std::invalid_argument("Two pairs count the item " + std::to_string(pair->GetItemID()));
    }
    pair->SetDirtyRecorder(m_Recorder);
}

const ItemPairHandler::ItemMap& ItemPairHandler::GetItemMap() {
    if (!m_ItemMap) {
        ItemMap map;
        for (const auto& pair : m_Items) Enter(map, pair);
        m_ItemMap = std::move(map);
    }
    return *m_ItemMap;
}

std::shared_ptr<ItemPair> ItemPairHandler::GetItemPair(int itemID) {
    const ItemMap& map = GetItemMap();
    const auto found = map.find(itemID);
    return found == map.end() ? nullptr : found->second;
}

int ItemPairHandler::GetItemCount(int itemID) {
    const auto pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
    const auto pair = GetItemPair(itemID);
    (pair ? pair : AddItemPair(itemID))->AddItemCount(count);
}

std::shared_ptr<ItemPair> ItemPairHandler::AddItemPair(int itemID) {
    GetItemMap();
    const auto pair = std::make_shared<ItemPair>();
    pair->SetItemID(itemID);
    Enter(*m_ItemMap, pair);
    m_Items.push_back(pair);
    SetDataDirty();
    return pair;
}

}  // namespace Pellam
