#pragma once

#include "pellam/Common.h"

namespace Pellam {

enum class eMovingDir { kNull, kUp, kDown, kLeft, kRight, kUp_Right, kUp_Left, kDown_Right, kDown_Left };

// Angles in the x-y plane, in degrees from -180 to 180, with 0 to the right.
namespace MathHelper {

float AngleOfVector(Vector3 v);
float AngleFrom2Position(Vector3 from, Vector3 to);
// One of the six directions that a character has clips for: never straight up or down.
eMovingDir Angle2AnimDir(float angle);

}  // namespace MathHelper
}  // namespace Pellam
