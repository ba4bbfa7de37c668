#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Engine {
class Animator;
class NavAgent;
class ParticleSystem;
}  // namespace Engine

namespace Torvane::Game {

// What the idle battle's enemies and soldiers share: each walks to a place, stands there facing something, and in
// the end falls and sinks into the ground. Its object needs a NavAgent.
class IdleBattleUnit : public Engine::Component {
public:
    static void Describe(Engine::Fields<IdleBattleUnit>& fields);

    Handle<Engine::NavAgent> agent();

protected:
    // An override calls the base version.
    void OnDestroy() override;

    bool HasArrived(float within);
    // Plays the death, and destroys the object once it has lain that long and sunk.
    void Fall(float lyingSeconds);

    Handle<Engine::Animator> m_Animator;
    Handle<Engine::ParticleSystem> m_ParDead;
    Handle<SceneObject> m_EmptyPos;  // What it faces when it has nothing else to look at.
    bool m_IsReady = false;          // It stands at its place.
    bool m_IsDeath = false;

private:
    void Sink(int tick);

    Handle<Engine::NavAgent> m_Agent;
    int m_Timer = -1;
};

}  // namespace Torvane::Game
