/*
 * Builds a smooth curve through the points and a table of the lengths along it. The constructor
 * samples the curve with Evaluate and adds up the straight distances between samples. GetPoint
 * searches that table to turn a length back into a place on the curve.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace Engine {

Path::Path(std::vector<Vector3> points, int resolution)
    : m_Points(std::move(points)), m_Resolution(std::max(resolution, 1)), m_Distances{0} {
    constexpr float kSamePoint = 1e-4f;
    const auto same = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < kSamePoint; };
    m_Points.erase(std::unique(m_Points.begin(), m_Points.end(), same), m_Points.end());

    Vector3 previous = m_Points.front();
    for (int piece = 1; piece <= (std::ssize(m_Points) - 1) * m_Resolution; ++piece) {
        const Vector3 point = Evaluate(static_cast<float>(piece) / static_cast<float>(m_Resolution));
        m_Distances.push_back(m_Distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 Path::GetPoint(float part) const {
    const float distance = Clamp01(part) * m_Distances.back();
    const auto after = std::ranges::upper_bound(m_Distances, distance);
    // Reached at the full length, and also by a path of one point, for which Evaluate has no
    // stretch to work on.
    if (after == m_Distances.end()) return m_Points.back();
    const auto before = std::prev(after);
    // With distances 0, 1, 3 and resolution 2, half the length is 1.5, so piece is 1 + 0.5 / 2 =
    // 1.25 and the place 0.625.
    const float piece = static_cast<float>(before - m_Distances.begin()) + (distance - *before) / (*after - *before);
    return Evaluate(piece / static_cast<float>(m_Resolution));
}

Vector3 Path::Evaluate(float place) const {
    const int last = static_cast<int>(m_Points.size()) - 1;
    // The very end belongs to the last stretch, with t = 1, as no stretch starts there.
    const int stretch = std::min(static_cast<int>(place), last - 1);
    const Vector3 from = m_Points[stretch];
    const Vector3 to = m_Points[stretch + 1];
    // At its two ends the curve heads straight for its neighbour.
    const Vector3 leaving = stretch > 0 ? (to - m_Points[stretch - 1]) / 2.0f : to - from;
    const Vector3 arriving = stretch + 1 < last ? (m_Points[stretch + 2] - from) / 2.0f : to - from;
    const float t = place - static_cast<float>(stretch);
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace Engine
