#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/Common.h"
#include "game/enums/Define.h"
#include "pellam/kernel/files/JsonArchive.h"
#include "pellam/save/IDataClass.h"

namespace Torvane::Game {

// A piece of the player's record. From its construction, a change to it marks the whole record dirty.
class RecordPart : public DataDirtyHandler {
public:
    RecordPart();
};

// A save may have been written under other tables, or by another hand, so loading checks every id in it against what
// its place may hold. This says which id the save held in a place that it doesn't fit (`place` names the place: "the
// clothes of factory 2"), and what becomes of it.
void WarnMisfit(int id, std::string_view place, std::string_view outcome);

// Puts `replacement` in place of a saved id that doesn't fit, and says so. Gives whether the id was kept.
template <class Id>
bool KeepSavedId(Id& id, bool fits, Id replacement, std::string_view place) {
    if (fits) return true;
    const int by = static_cast<int>(replacement);
    WarnMisfit(static_cast<int>(id), place,
               by == Define::INVALID_ID ? std::string("the place is left empty") : Format("{0} takes its place", by));
    id = replacement;
    return false;
}

// A saved list of entries that each have an `id` and belong to a table row.
//
// An entry whose row is gone, or whose row is of a kind that the list doesn't hold, stays in the file, in case the row
// comes back, but play never sees it. The same holds for a second entry with the same id.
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

    // Puts into play each stored entry that has a row in Table and that `bind` accepts once it has seen the two.
    // `what` names an entry for the warnings: "an item".
    template <class Table, class Bind>
    void BindStored(std::string_view what, Bind bind) {
        m_InPlay.clear();
        m_DataMap.clear();
        std::erase(m_Stored, nullptr);
        for (const EntryPtr& entry : m_Stored) {
            const auto row = Table::Find(entry->id);
            if (row && !m_DataMap.contains(entry->id) && bind(*entry, row)) {
                Enter(entry);
            } else {
                WarnMisfit(entry->id, what, "it stays in the file, out of play");
            }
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
