#pragma once

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/sdk/remote/MilestoneThresholds.h"

namespace Pellam {

// Sends the marketing events about a new player: the levels and rewarded ads reached in the first 24 hours, and on
// days 1 to 7 the ad revenue so far. Days are counted in periods of 24 hours from the first Init.
class GgMgr : public TMonoSingleton<GgMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/GgMgr";

    // Takes the remote texts: one half for levels and one for rewarded ads, each with the top 40% first. Only the
    // first call in a run counts.
    void Init(std::span<const std::string> args);
    void UpdateLevelCount(int level) const;

private:
    void OnRewardAdsSuccess(const RewardAdsSuccessEvent& event);
    void SendReached(const MilestoneThresholds& thresholds, std::span<const char* const> events, int count) const;

    bool m_Init = false;
    MilestoneThresholds m_LevelThresholds;
    MilestoneThresholds m_RewardThresholds;
    Subscriptions m_Events;
};

}  // namespace Pellam
