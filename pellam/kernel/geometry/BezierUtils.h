#pragma once

#include <span>
#include <vector>

#include "pellam/Common.h"

// Quadratic and cubic Bezier curves, for t from 0 to 1.
namespace Pellam::BezierUtils {

Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

// The end of each of so many equal steps of t: the last point is the curve's end, and its start is left out.
std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum);
std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum);
void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData);
void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData);

}  // namespace Pellam::BezierUtils
