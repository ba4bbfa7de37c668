#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Pellam {

// The thresholds of a series of milestones, for each language. One remote text describes one milestone, as in
// "id=32|us=40". A malformed pair is skipped, and a language that a text leaves out has the threshold 0 there.
class MilestoneThresholds {
public:
    MilestoneThresholds() = default;
    explicit MilestoneThresholds(std::span<const std::string> texts);

    bool empty() const { return m_ByPrefix.empty(); }
    // The first language named; empty when there is none.
    const std::string& firstPrefix() const { return m_FirstPrefix; }
    // Those of the player's language, else those of the fallback, else none.
    std::vector<int> ForPlayer(const std::string& fallbackPrefix) const;

private:
    std::map<std::string, std::vector<int>> m_ByPrefix;
    std::string m_FirstPrefix;
};

}  // namespace Pellam
