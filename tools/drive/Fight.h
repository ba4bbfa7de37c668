#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Collider;
}

namespace Torvane::Game {
class FpsBattleMgr;
}

namespace Drive {

class Driver;

enum class Aim {
    // Drags the view toward the nearest threat, no faster than a thumb moves, and takes a moment to notice each new
    // one.
    Practised,
    // Sweeps the view from side to side across the street at a steady pace, whatever is there.
    Blind,
};

// Plays the shooting battle through the pointer alone, holding the screen so that the gun fires all the time.
class Gunner {
public:
    explicit Gunner(Aim aim = Aim::Practised) : m_Aim(aim) {}

    // Queues the pointer's part of the next frame. Outside a battle it does nothing.
    void Act();
    void LiftFinger();

private:
    void Track();
    void Sweep();
    void ChooseTarget(Engine::Vector3 eye);
    // The drag, in pixels, that would put the crosshair on the target.
    Engine::Vector2 DragNeeded() const;

    Aim m_Aim;
    Engine::Handle<Torvane::Game::FpsBattleMgr> m_Battle;
    Engine::Handle<Engine::Collider> m_Target;
    float m_Hesitation = 0;  // Seconds until it reacts to the target.
    std::optional<Engine::Vector2> m_Finger;
    float m_SweepSeconds = 0;
};

enum class FightUntil { Decided, BossComes };

// Lets a Gunner play, and taps tutorial steps away, until the victory or the defeat shows. False when the seconds pass
// first; the last frame is then one of the fight.
bool Fight(Driver& driver, double seconds, FightUntil goal = FightUntil::Decided, Aim aim = Aim::Practised);

}  // namespace Drive
