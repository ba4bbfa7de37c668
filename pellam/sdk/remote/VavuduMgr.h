#pragma once

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/MonoSingleton.h"
#include "pellam/sdk/remote/MilestoneThresholds.h"

namespace Pellam {

// Turns ad revenue into marketing events: one when the day's revenue reaches that of the top 50%, 40% ... 10% of
// players, and one for each further cent in all. Reports and thresholds are in thousandths of a US dollar.
class VavuduMgr : public TMonoSingleton<VavuduMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/VavuduMgr";

    // Takes the remote texts, that of the top 50% first. Only the first call in a run counts.
    void Init25(std::span<const std::string> args);

private:
    void OnAdECPM(const AdEcpmEvent& event);
    void AddToDay(float report) const;

    bool m_Init = false;
    MilestoneThresholds m_Thresholds;
    Subscriptions m_Events;
};

}  // namespace Pellam
