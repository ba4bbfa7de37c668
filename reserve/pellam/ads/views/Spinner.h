#pragma once

// Kept in reserve: shown only by the multi-network ad model, which the game never sets up.

#include "engine/tween/Tweens.h"

namespace Pellam {

// Turns a waiting indicator clockwise until it is destroyed, in place of any earlier turning.
inline void SpinForever(Engine::Handle<Engine::SceneObject> spinner) {
    constexpr float kSecondsPerTurn = 5;
    Engine::Tweens::KillAll(spinner);
    Engine::Tweens::RotateBy(spinner, {0, 0, -360}, kSecondsPerTurn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1)
        .SetRealTime();
}

}  // namespace Pellam
