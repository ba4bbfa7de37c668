#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"

namespace Drive {

// The times of a run of frames, from which a percentile can be read, in memory that stops growing. The first
// kExactCount times are kept as they are, so that their percentiles are exact. Past that they are counted in bins a
// thousandth apart, from 1 microsecond to 1000 seconds, and a percentile is read as the middle of its bin: within
// 0.05% of the exact figure (times below a microsecond read as 0).
class FrameTimes {
public:
    static constexpr std::size_t kExactCount = 1 << 16;

    void Add(double milliseconds);
    std::size_t GetCount() const { return m_Count; }
    // `share` is from 0 to 1: 0.5 gives the median. 0 without any times.
    double GetPercentile(double share) const;

private:
    void Count(double milliseconds);

    std::vector<double> m_Exact;
    std::vector<std::uint32_t> m_Bins;
    std::size_t m_Count = 0;
};

// What a run of frames cost. Drawing figures come from the drawn frames only, and are 0 when there were none.
class FrameStats {
public:
    void AddUpdate(double milliseconds) { m_Updates.Add(milliseconds); }
    void AddDraw(double milliseconds, Engine::DrawStats drawn);

    // `share` is from 0 to 1: 0.5 gives the median.
    double GetUpdateMilliseconds(double share) const { return m_Updates.GetPercentile(share); }
    double GetDrawMilliseconds(double share) const { return m_Draws.GetPercentile(share); }
    Engine::DrawStats GetMostDrawn() const { return m_MostDrawn; }

    // One line, which also holds the present number of objects and the memory in use.
    std::string ToJson() const;

private:
    FrameTimes m_Updates;
    FrameTimes m_Draws;
    Engine::DrawStats m_MostDrawn;
};

}  // namespace Drive
