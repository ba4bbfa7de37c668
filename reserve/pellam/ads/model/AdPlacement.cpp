/*
 * Limits how often a placement shows ads, by comparing the time since its last recorded show with
 * its interval.
 */
#include "reserve/pellam/ads/model/AdPlacement.h"

#include "engine/app/Time.h"
#include "pellam/ads/AdsMgr.h"
#include "reserve/pellam/ads/AdModel.h"

namespace Pellam {

float AdPlacement::lastShowTime() const {
    const int group = m_Data->timeIntervalGroup();
    // A group with no record yet gets 0, the same as a new placement.
    return group >= 0 ? s_TimeRecordMap[group] : m_RecordShowTime;
}

void AdPlacement::RecordShowTime() {
    const int group = m_Data->timeIntervalGroup();
    (group >= 0 ? s_TimeRecordMap[group] : m_RecordShowTime) = static_cast<float>(Engine::Time::RealSeconds());
}

bool AdPlacement::IsTimeShowAble() const {
    const auto interval = static_cast<float>(m_Data->timeInterval());
    // With an interval of 30 and a show at 100, 129 is too early and 130 is allowed. An interval
    // of 0 or less sets no limit.
    return interval <= 0 || static_cast<float>(Engine::Time::RealSeconds()) - lastShowTime() >= interval;
}

void AdPlacement::CheckAdInterfaceValid() const {
    for (const std::string& name : {m_Data->adInterface0(), m_Data->adInterface1()}) {
        if (!name.empty() && !AdModel::S()->GetAdInterface(name))
            Log::e("Not Find AdInterface For AdPlacement:" + m_Data->id());
    }
}

}  // namespace Pellam
