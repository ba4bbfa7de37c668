#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "pellam/kernel/RandomHelper.h"

namespace Torvane::Game {

// Whether DrawByWeight can give anything.
template <class Entry, class WeightOf>
bool HasWeight(const std::vector<Entry>& entries, WeightOf weightOf) {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return std::invoke(weightOf, entry) > 0; });
}

// One of the entries, each as likely as its weight, by one roll of RandomHelper: DrawByWeight(stars, &StarPR::weight).
// Null, and no roll, when none has a weight above 0.
template <class Entry, class WeightOf>
const Entry* DrawByWeight(const std::vector<Entry>& entries, WeightOf weightOf) {
    constexpr int64_t kTicketsPerWeight = 100;
    const auto ticketsOf = [&](const Entry& entry) {
        return std::max(std::invoke(weightOf, entry), 0) * kTicketsPerWeight;
    };
    int64_t total = 0;
    for (const Entry& entry : entries) total += ticketsOf(entry);
    if (total == 0) return nullptr;

    int64_t ticket = Pellam::RandomHelper::Range(1, static_cast<int>(std::min<int64_t>(total + 1, INT32_MAX)));
    for (const Entry& entry : entries) {
        ticket -= ticketsOf(entry);
        if (ticket <= 0) return &entry;
    }
    return nullptr;
}

}  // namespace Torvane::Game
