#pragma once

#include <span>

#include "engine/scene/Fields.h"

namespace Engine {

// How a change is paced. "In" starts slowly, "Out" ends slowly and "InOut" does both. Step holds the first value
// until the very end.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Tunes the eases that leave the range from 0 to 1.
struct EaseShape {
    // How far a Back ease overshoots, and how wide an Elastic one swings (never less than 1). The default makes a
    // Back ease overshoot by a tenth.
    float amplitude = 1.70158f;
    // One swing of an Elastic ease, as a part of the whole change.
    float period = 0.3f;
};

// The part of the change that is done at `progress`: exactly 0 at or below 0, and exactly 1 at or above 1.
float ApplyEase(Ease ease, float progress, EaseShape shape = {});

// Content spells an ease like its enumerator.
std::span<const EnumName<Ease>> EnumNames(Ease);

}  // namespace Engine
