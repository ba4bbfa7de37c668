#pragma once

#include <vector>

#include "engine/Math.h"

namespace Engine {

// A Catmull-Rom curve through points, measured so that it can be travelled at an even speed.
class Path {
public:
    // There is at least one point. One that repeats the point before it is left out.
    Path(std::vector<Vector3> points, int resolution);

    // The point that lies that part of the length along it.
    Vector3 GetPoint(float part) const;

private:
    // `place` counts the stretches between points: 1.5 is the middle of the second.
    Vector3 Evaluate(float place) const;

    std::vector<Vector3> m_Points;
    int m_Resolution;
    std::vector<float> m_Distances;  // From the start to each measured place.
};

}  // namespace Engine
