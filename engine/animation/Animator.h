#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipEventListener.h"
#include "engine/animation/ClipRunner.h"

namespace Engine {

// Plays the state of a controller that its parameters ask for: the first whose conditions hold, or else the default.
// It chooses in the animation step, so only the last values of a frame count. Parameters need no declaring, and one
// that was never set is false or 0. They outlast a change of controller, and are forgotten when the object is
// deactivated.
class Animator final : public ClipRunner {
public:
    static void Describe(Fields<Animator>& fields);

    const std::shared_ptr<AnimatorController>& GetController() const { return m_Controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    // A trigger stays set until a state takes it. That state then plays through once.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Goes to the state at once, that part of the way into its clip, and stays until the parameters ask for
    // something new. An unknown name is a warning and gives false.
    bool Play(std::string_view state, float startPart = 0);
    // Empty until a state has been entered.
    std::string_view GetStateName() const;

private:
    using State = AnimatorController::State;

    struct Choice {
        const State* state = nullptr;
        std::size_t variant = 0;

        bool operator==(const Choice&) const = default;
    };

    void OnBeforeAdvance() override;
    bool HasWorkBeforeAdvance() const override {
        return m_Controller && (m_Changed || m_Waiting || !m_Triggers.empty());
    }
    void OnDisable() override;

    bool Holds(const State& state) const;
    Choice Choose(const State& state) const;
    Choice ChooseByParameters() const;
    bool TakeTrigger();
    void Enter(Choice choice, float fade, float startPart = 0);
    void Forget();

    std::shared_ptr<AnimatorController> m_Controller;
    std::map<std::string, int, std::less<>> m_Parameters;
    std::set<std::string, std::less<>> m_Triggers;

    const State* m_Current = nullptr;
    Choice m_Wanted;         // What the parameters last asked for.
    bool m_Changed = true;   // A parameter has, since then.
    bool m_Waiting = false;  // m_Wanted comes once the current clip has played through.
};

}  // namespace Engine
