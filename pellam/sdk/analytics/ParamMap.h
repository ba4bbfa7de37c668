#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Args.h"
#include "platform/EventParams.h"

namespace Pellam {

// The parameters of an event: a map from names to values that keeps the order in which they were added.
template <class Value>
class ParamMap {
public:
    using Entry = std::pair<std::string, Value>;

    ParamMap() = default;
    ParamMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    bool Has(std::string_view key) const { return std::ranges::find(m_Entries, key, &Entry::first) != end(); }

    void Set(std::string key, Value value) {
        const auto found = std::ranges::find(m_Entries, key, &Entry::first);
        if (found == m_Entries.end()) {
            m_Entries.emplace_back(std::move(key), std::move(value));
        } else {
            found->second = std::move(value);
        }
    }

    void AddIfMissing(std::string key, Value value) {
        if (!Has(key)) m_Entries.emplace_back(std::move(key), std::move(value));
    }

    const std::vector<Entry>& entries() const { return m_Entries; }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

using TextMap = ParamMap<std::string>;
using ObjectMap = ParamMap<Base::Arg>;

// As Arg::ToString, but a map is spelt out.
std::string ParamText(const Base::Arg& value);
// A null map gives an empty one.
TextMap ToTextMap(const ObjectMap* map);
ObjectMap ToObjectMap(const TextMap* map);
// Numbers and booleans stay what they are; all else becomes its text.
Platform::EventParams ToEventParams(const ObjectMap* map);

}  // namespace Pellam
