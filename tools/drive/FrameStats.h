#pragma once

#include <string>
#include <vector>

#include "engine/render/Rendering.h"

namespace Drive {

// What a run of frames cost. Drawing figures come from the drawn frames only, and are 0 when there were none.
class FrameStats {
public:
    void AddUpdate(double milliseconds) { m_Updates.push_back(milliseconds); }
    void AddDraw(double milliseconds, Engine::DrawStats drawn);

    // `share` is from 0 to 1: 0.5 gives the median.
    double GetUpdateMilliseconds(double share) const { return Percentile(m_Updates, share); }
    double GetDrawMilliseconds(double share) const { return Percentile(m_Draws, share); }
    Engine::DrawStats GetMostDrawn() const { return m_MostDrawn; }

    // One line, which also holds the present number of objects and the memory in use.
    std::string ToJson() const;

private:
    static double Percentile(std::vector<double> values, double share);

    std::vector<double> m_Updates;
    std::vector<double> m_Draws;
    Engine::DrawStats m_MostDrawn;
};

}  // namespace Drive
