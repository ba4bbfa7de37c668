/*
 * Parses the remote texts into one list of thresholds per language, indexed by milestone, and
 * picks the list for the player.
 */
#include "pellam/sdk/remote/MilestoneThresholds.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "pellam/tables/I18Mgr.h"

namespace Pellam {

MilestoneThresholds::MilestoneThresholds(std::span<const std::string> texts) {
    for (std::size_t milestone = 0; milestone < texts.size(); ++milestone) {
        for (const std::string& pair : Base::Split(texts[milestone], '|')) {
            const std::vector<std::string> parts = Base::Split(pair, '=');
            const std::optional<int> threshold = parts.size() < 2 ? std::nullopt : Base::ParseInt(parts[1]);
            if (!threshold) continue;
            if (m_FirstPrefix.empty()) m_FirstPrefix = parts[0];
            // From "id=32|us=40" and "id=46", id gets 32 and 46 and us gets 40 and 0. A new list
            // starts with a zero for every text, so all lists have the same length.
            m_ByPrefix.try_emplace(parts[0], texts.size()).first->second[milestone] = *threshold;
        }
    }
}

std::vector<int> MilestoneThresholds::ForPlayer(const std::string& fallbackPrefix) const {
    auto found = m_ByPrefix.find(I18Mgr::S()->langugePrefix());
    if (found == m_ByPrefix.end()) found = m_ByPrefix.find(fallbackPrefix);
    return found == m_ByPrefix.end() ? std::vector<int>{} : found->second;
}

}  // namespace Pellam
