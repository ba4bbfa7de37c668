#include "pellam/kernel/geometry/BezierUtils.h"

namespace Pellam::BezierUtils {
namespace {

float EndOfStep(size_t step, size_t steps) { return static_cast<float>(step + 1) / static_cast<float>(steps); }

}  // namespace

Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum) {
    std::vector<Vector3> points(segmentNum);
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum) {
    std::vector<Vector3> points(segmentNum);
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData) {
    for (size_t i = 0; i < outData.size(); ++i)
        outData[i] = Calculate2OrderPoint(EndOfStep(i, outData.size()), p0, p1, p2);
}

void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData) {
    for (size_t i = 0; i < outData.size(); ++i) {
        outData[i] = Calculate3OrderPoint(EndOfStep(i, outData.size()), p0, p1, p2, p3);
    }
}

}  // namespace Pellam::BezierUtils
