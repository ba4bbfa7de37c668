#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "pellam/kernel/Timer.h"

namespace Engine {
class ClipPlayer;
}

namespace Torvane::Game {

// The aiming mark of one weapon, made of the images on its direct children. It puts itself in the middle of the world
// UI, and kicks and turns red with every shot.
class FpsCrosshair final : public Engine::Component {
public:
    static void Describe(Engine::Fields<FpsCrosshair>& fields);

    void NormalColor() { Paint(Color::White); }
    // Red, until a moment after the last call.
    void HitColor();
    void ShowAnim();

private:
    void OnStart() override;
    void OnDestroy() override { Timer::CancelAndClear(m_Timer); }

    void Paint(Color color);

    Handle<Engine::ClipPlayer> m_Anim;
    int m_Timer = Timer::kNone;
};

}  // namespace Torvane::Game
