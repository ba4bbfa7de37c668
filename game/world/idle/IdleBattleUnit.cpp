/*
 * Takes a unit from its walk to its end by way of its NavAgent. Fall switches the agent off and
 * posts Sink, Sink lowers the body and destroys it, and OnDestroy cancels a Sink that is still
 * waiting.
 */
#include "game/world/idle/IdleBattleUnit.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/Timer.h"

namespace Torvane::Game {

void IdleBattleUnit::Describe(Engine::Fields<IdleBattleUnit>& fields) {
    fields.Required("m_Animator", &IdleBattleUnit::m_Animator);
    fields.Required("m_ParDead", &IdleBattleUnit::m_ParDead);
}

Handle<Engine::NavAgent> IdleBattleUnit::agent() {
    if (!m_Agent) m_Agent = GetComponent<Engine::NavAgent>();
    return m_Agent;
}

void IdleBattleUnit::OnDestroy() { Timer::CancelAndClear(m_Timer); }

bool IdleBattleUnit::HasArrived(float within) {
    // While a path is pending the distance does not yet belong to it, so it is not read. Once Fall
    // has disabled the agent, the first test already gives false.
    return agent()->IsEnabled() && !agent()->IsPathPending() && agent()->GetRemainingDistance() < within;
}

void IdleBattleUnit::Fall(float lyingSeconds) {
    m_IsReady = false;
    m_IsDeath = true;
    agent()->SetEnabled(false);
    GameExtensions::ChangeRoleAnimatorState(m_Animator, Define::RoleAnimState::Death);
    Staging::ShowEffect(m_ParDead);
    m_Timer = Timer::S()->Post2Scale({this, &IdleBattleUnit::Sink}, lyingSeconds);
}

void IdleBattleUnit::Sink(int /*tick*/) {
    constexpr float kBuriedHeight = -1;
    constexpr float kSinkSeconds = 1;
    // The callback holds the body and not this component, so it needs nothing of the component
    // when the tween ends.
    const Handle<SceneObject> body = GetObject();
    Engine::Tweens::Move(body, Engine::Axis::Y, kBuriedHeight, kSinkSeconds).WhenDone([body] {
        Engine::Destroy(body);
    });
}

}  // namespace Torvane::Game
