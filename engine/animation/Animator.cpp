/*
 * Turns parameters and triggers into the state whose clip plays. The setters only record what was
 * asked; OnBeforeAdvance then works out the wanted choice, lets a trigger go first, and enters the
 * wanted state when the current one may be left. m_Current and m_Wanted point into the
 * controller's own states, so they must be cleared before that controller is let go.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "base/Console.h"

namespace Engine {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<ClipRunner>();
    fields.Optional("controller", &Animator::m_Controller);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == m_Controller) return;
    // Comes before the assignment, which may destroy the states that are pointed to.
    Forget();
    m_Controller = std::move(controller);
}

int Animator::GetInt(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? 0 : found->second;
}

void Animator::SetInt(std::string_view name, int value) {
    if (GetInt(name) == value) return;
    m_Parameters[std::string(name)] = value;
    m_Changed = true;
}

void Animator::SetTrigger(std::string_view name) { m_Triggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) { m_Triggers.erase(std::string(name)); }

bool Animator::Play(std::string_view name, float startPart) {
    if (m_Controller) {
        const auto& states = m_Controller->GetStates();
        if (const auto state = std::ranges::find(states, name, &State::name); state != states.end()) {
            // Counts the parameters' present choice as already dealt with. Otherwise the next step
            // could see it as new and replace the state that is entered here.
            m_Wanted = ChooseByParameters();
            m_Waiting = false;
            Enter(Choose(*state), 0, startPart);
            return true;
        }
    }
    Base::Console::Warning("The animator of " + Object().GetPath() + " has no state " + std::string(name));
    return false;
}

std::string_view Animator::GetStateName() const { return m_Current ? m_Current->name : std::string_view(); }

void Animator::OnBeforeAdvance() {
    if (!m_Controller) return;
    bool urgent = false;
    if (std::exchange(m_Changed, false)) {
        if (const Choice wanted = ChooseByParameters(); wanted != m_Wanted) {
            m_Wanted = wanted;
            m_Waiting = true;
            // Only the default state waits for a clip that must finish; any other choice cuts in.
            // This holds just for the step in which the choice changes, so if a trigger is taken
            // in that step, the choice waits for the trigger's clip.
            urgent = wanted.state != &m_Controller->GetStates().front();
        }
    }
    if (TakeTrigger() || !m_Waiting) return;

    const bool finishing = m_Current && (m_Current->finish || !m_Current->trigger.empty()) && !HasPlayedThrough();
    if (finishing && !urgent) return;
    m_Waiting = false;
    Enter(m_Wanted, m_Current ? m_Wanted.state->fade : 0);
}

// Disabling only the component keeps the parameters, the triggers and the state. They go when the
// object itself is inactive.
void Animator::OnDisable() {
    ClipRunner::OnDisable();
    if (Object().IsActiveInHierarchy()) return;
    m_Parameters.clear();
    m_Triggers.clear();
    Forget();
}

bool Animator::Holds(const State& state) const {
    return std::ranges::all_of(state.conditions,
                               [&](const auto& condition) { return GetInt(condition.parameter) == condition.value; });
}

Animator::Choice Animator::Choose(const State& state) const {
    // The remainder wraps the variant: 5 among three clips gives index 2. The index is part of the
    // choice, so a change of this parameter alone can enter the same state again with another
    // clip.
    return {&state, static_cast<std::size_t>(GetInt(state.variantParameter)) % state.clips.size()};
}

Animator::Choice Animator::ChooseByParameters() const {
    const auto& states = m_Controller->GetStates();
    // States with a trigger or without conditions are passed over, though the first state is still
    // the fallback whatever it has.
    const auto found = std::ranges::find_if(
        states, [&](const State& state) { return state.trigger.empty() && !state.conditions.empty() && Holds(state); });
    return Choose(found == states.end() ? states.front() : *found);
}

bool Animator::TakeTrigger() {
    if (m_Triggers.empty()) return false;
    for (const State& state : m_Controller->GetStates()) {
        // Erasing comes last in the test, so a trigger is used up only by a state whose conditions
        // hold. Until then it stays set.
        if (state.trigger.empty() || !Holds(state) || m_Triggers.erase(state.trigger) == 0) continue;
        // Brings back the parameters' state after the trigger's clip, even though m_Wanted hasn't
        // changed.
        m_Waiting = true;
        Enter(Choose(state), m_Current ? state.fade : 0);
        return true;
    }
    return false;
}

void Animator::Enter(Choice choice, float fade, float startPart) {
    m_Current = choice.state;
    const auto& clip = m_Current->clips[choice.variant];
    StartClip(clip,
              {.loop = clip && clip->IsLooping(), .startPart = startPart, .fade = fade, .speed = m_Current->speed});
}

void Animator::Forget() {
    StopClip();
    m_Current = nullptr;
    m_Wanted = {};
    // Makes the next step choose afresh without a new parameter; the emptied m_Wanted then differs
    // from whatever is chosen.
    m_Changed = true;
    m_Waiting = false;
}

}  // namespace Engine
