/*
 * Turns a vector, or the way from one position to another, into an angle and then into a clip
 * direction by descending thresholds.
 */
#include "pellam/kernel/numbers/MathHelper.h"

#include <cmath>

namespace Pellam::MathHelper {

float AngleOfVector(Vector3 v) {
    constexpr float kDegreesPerRadian = 57.29578f;
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

float AngleFrom2Position(Vector3 from, Vector3 to) { return AngleOfVector(to - from); }

eMovingDir Angle2AnimDir(float angle) {
    // Left straddles 180 degrees, so it needs both this test and the final return: 170 and -170
    // both give left.
    if (angle > 150) return eMovingDir::kLeft;
    if (angle > 90) return eMovingDir::kUp_Left;
    if (angle > 30) return eMovingDir::kUp_Right;
    if (angle >= -45) return eMovingDir::kRight;
    if (angle >= -90) return eMovingDir::kDown_Right;
    if (angle >= -135) return eMovingDir::kDown_Left;
    return eMovingDir::kLeft;
}

}  // namespace Pellam::MathHelper
