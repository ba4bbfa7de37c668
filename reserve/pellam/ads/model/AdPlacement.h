#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <map>
#include <memory>

#include "pellam/tables/AdTables.h"

namespace Pellam {

// A place in an application that shows ads: a row of ad_placement, and when it last showed one. Placements of one
// group share that moment. Times are real seconds since the start.
class AdPlacement {
public:
    explicit AdPlacement(std::shared_ptr<const TDAdPlacement> data) : m_Data(std::move(data)) {}

    const TDAdPlacement& data() const { return *m_Data; }
    float lastShowTime() const;
    void RecordShowTime();
    bool IsTimeShowAble() const;
    // Logs an error for each interface that the row names and the ad manager lacks.
    void CheckAdInterfaceValid() const;

private:
    static inline std::map<int, float> s_TimeRecordMap;

    std::shared_ptr<const TDAdPlacement> m_Data;
    float m_RecordShowTime = 0;
};

}  // namespace Pellam
