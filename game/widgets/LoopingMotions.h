#pragma once

#include "engine/animation/ClipEventListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Common.h"

namespace Torvane::Game {

// Lets a spark or a bubble rise from where it lies, over and over, at a height and pace drawn when it starts.
class AnimMoveUp final : public Engine::Component, public Engine::ClipEventListener {
public:
    // Takes over from that loop with single rises, each drawn anew and starting where the last one ended.
    void PlayAnim();
    // A clip may call PlayAnim.
    bool OnClipEvent(std::string_view method) override;

private:
    void OnStart() override;
    Engine::Tween Rise();

    Engine::Tween m_Rise;
};

// Spins its object in the plane of the screen, twice a second, for as long as it is told to.
class RotateSelf final : public Engine::Component, public Engine::ClipEventListener {
public:
    // Does nothing while it is spinning.
    void StartRotate();
    // Ends every tween of the object with the spin.
    void EndRotate();
    // A clip may call either.
    bool OnClipEvent(std::string_view method) override;

private:
    Engine::Tween m_Anim;
};

}  // namespace Torvane::Game
