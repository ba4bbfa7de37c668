#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "pellam/save/IDataClass.h"

namespace Pellam {

class JsonArchive;

// A part for saved records: the count of one item.
class ItemPair : public DataDirtyHandler {
public:
    void Serialize(JsonArchive& json);

    int GetItemID() const { return m_ItemID; }
    void SetItemID(int id);
    int GetItemCount() const { return m_ItemCount; }
    void SetItemCount(int count);
    void AddItemCount(int count);
    bool GetIsEmpty() const { return m_ItemCount <= 0; }

private:
    int m_ItemID = 0;
    int m_ItemCount = 0;
};

// A part for saved records: counts by item id. Its pairs join its dirty recorder at the first look-up. Two pairs with
// one id throw std::invalid_argument.
class ItemPairHandler : public DataDirtyHandler {
public:
    using ItemMap = std::map<int, std::shared_ptr<ItemPair>>;

    void Serialize(JsonArchive& json);

    const ItemMap& GetItemMap();
    std::shared_ptr<ItemPair> GetItemPair(int itemID);
    // 0 for an item that has no pair.
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    std::shared_ptr<ItemPair> AddItemPair(int itemID);

private:
    void Enter(ItemMap& map, const std::shared_ptr<ItemPair>& pair) const;

    std::vector<std::shared_ptr<ItemPair>> m_Items;
    std::optional<ItemMap> m_ItemMap;
};

}  // namespace Pellam
