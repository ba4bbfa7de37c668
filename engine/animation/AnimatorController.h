#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

// The states of an animator and the parameters that choose among them; docs/animation.md has the language.
class AnimatorController final : public Asset {
public:
    static constexpr std::string_view kKind = "controller";

    struct Condition {
        std::string parameter;
        int value = 1;
    };

    struct State {
        std::string name;
        // Variants, picked by the integer `variantParameter`. Never empty; a null one is the rest pose.
        std::vector<std::shared_ptr<AnimationClip>> clips;
        std::string variantParameter;
        std::vector<Condition> conditions;  // All must hold.
        std::string trigger;
        float speed = 1;
        float fade = 0;       // Seconds to blend into it.
        bool finish = false;  // The default state waits for the end of its clip.
    };

    // Throws Base::ContentError.
    explicit AnimatorController(const Node& document);

    // The first is the default.
    const std::vector<State>& GetStates() const { return m_States; }
    // Those of every state, each once.
    const std::vector<std::shared_ptr<AnimationClip>>& GetClips() const { return m_Clips; }

private:
    std::vector<State> m_States;
    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
};

}  // namespace Engine
