#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam {

enum class NameClash { FirstWins, Throws };

// Finds the assets of a list by their exact names. The list stays with its owner, who passes it to every call. The
// index is built at the first need, and an asset that is put into the list behind its back is unknown until Build.
template <class T, NameClash kClash>
class NameIndex {
public:
    using List = std::vector<std::shared_ptr<T>>;

    // Null when there is none.
    std::shared_ptr<T> Find(const List& list, std::string_view name) {
        if (!m_Map) Build(list);
        const auto found = m_Map->find(name);
        return found == m_Map->end() ? nullptr : found->second;
    }

    // Null, and a name that is taken, are ignored.
    void Add(List& list, const std::shared_ptr<T>& asset) {
        if (!asset || Find(list, asset->GetName())) return;
        m_Map->emplace(asset->GetName(), asset);
        list.push_back(asset);
    }

    void Clear(List& list) {
        list.clear();
        m_Map.reset();
    }

    // With NameClash::Throws, two assets of one name throw std::invalid_argument and leave the index as it was.
    void Build(const List& list) {
        Map map;
        for (const std::shared_ptr<T>& asset : list) {
            if (asset && !map.emplace(asset->GetName(), asset).second && kClash == NameClash::Throws) {
                throw std::invalid_argument("Two assets are named " + asset->GetName());
            }
        }
        m_Map = std::move(map);
    }

private:
    using Map = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    std::optional<Map> m_Map;
};

}  // namespace Pellam
