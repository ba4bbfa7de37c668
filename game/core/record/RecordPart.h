#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/Common.h"
#include "pellam/kernel/files/JsonArchive.h"
#include "pellam/save/IDataClass.h"

namespace Torvane::Game {

// A piece of the player's record. From its construction, a change to it marks the whole record dirty.
class RecordPart : public DataDirtyHandler {
public:
    RecordPart();
};

// A saved list of entries that each have an `id` and belong to a table row.
//
// An entry whose row is gone stays in the file, in case the row comes back, but play never sees it.
template <class Entry>
class SaveList : public RecordPart {
public:
    using EntryPtr = std::shared_ptr<Entry>;

    void Serialize(JsonArchive& json) { json.Field("saveDatas", m_Stored); }

    // The entries in play, in the order they were added.
    const std::vector<EntryPtr>& saveDatas() const { return m_InPlay; }
    // Null when there is none.
    EntryPtr GetData(int id) const {
        const auto found = m_DataMap.find(id);
        return found == m_DataMap.end() ? nullptr : found->second;
    }

protected:
    bool HasStoredEntries() const { return !m_Stored.empty(); }

    // Puts into play each stored entry that has a row in Table, after `bind` has seen the two.
    template <class Table, class Bind>
    void BindStored(Bind bind) {
        m_InPlay.clear();
        m_DataMap.clear();
        std::erase(m_Stored, nullptr);
        for (const EntryPtr& entry : m_Stored) {
            const auto row = Table::GetData(entry->id);
            if (!row || m_DataMap.contains(entry->id)) continue;
            bind(*entry, row);
            Enter(entry);
        }
    }

    void Append(const EntryPtr& entry) {
        m_Stored.push_back(entry);
        Enter(entry);
        SetDataDirty();
    }

private:
    void Enter(const EntryPtr& entry) {
        m_InPlay.push_back(entry);
        m_DataMap.emplace(entry->id, entry);
    }

    std::vector<EntryPtr> m_Stored;
    std::vector<EntryPtr> m_InPlay;
    std::map<int, EntryPtr> m_DataMap;
};

}  // namespace Torvane::Game
