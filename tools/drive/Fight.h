#pragma once

#include <optional>
#include <random>
#include <string>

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
    // Aims as a person does with a thumb: it notices a new threat late, swings past the mark and comes back, and its
    // hand never quite rests, so that it goes for heads but lands only some.
    Person,
};

// How an aim went, measured along the line of sight while a target was on the street and the finger down. The share
// of the time on a head stands for the share of hits there, since the gun fires all the time.
struct AimFigures {
    double seconds = 0;          // With something to aim at.
    double onTarget = 0;         // Of those, with the line of sight on an enemy.
    double onVital = 0;          // Of those, on a head or a weak point.
    double reactionSeconds = 0;  // From each new target to the line of sight first meeting it, summed.
    int reactions = 0;

    // "reaction 0.71 s, on target 45%, heads 20% of hits"
    std::string ToString() const;
};

// Plays the shooting battle through the pointer alone, holding the screen so that the gun fires all the time.
class Gunner {
public:
    explicit Gunner(Aim aim = Aim::Practised) : m_Aim(aim) {}

    // Queues the pointer's part of the next frame. Outside a battle it does nothing.
    void Act();
    void LiftFinger();

    const AimFigures& figures() const { return m_Figures; }

private:
    void Track();
    void Swing();
    void Measure(float seconds);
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
    // A person's hand: how fast the finger moves, the slip of its aim on the present target, and its tremor's clock.
    Engine::Vector2 m_Velocity{};
    Engine::Vector2 m_Slip{};
    float m_TremorSeconds = 0;
    std::minstd_rand m_Random{1};
    AimFigures m_Figures;
    bool m_Reacting = false;  // A new target is not yet met.
    float m_SinceNewTarget = 0;
};

enum class FightUntil { Decided, BossComes };

// Lets a Gunner play, and taps tutorial steps away, until the victory or the defeat shows. False when the seconds pass
// first; the last frame is then one of the fight. `figures`, when given, receives how the aim went.
bool Fight(Driver& driver, double seconds, FightUntil goal = FightUntil::Decided, Aim aim = Aim::Practised,
           AimFigures* figures = nullptr);

}  // namespace Drive
