/*
 * Reads a controller's document into states and gathers the clips they use. Each entry becomes one
 * state, either from a bare clip name or from a map of settings, and takes the document's fade
 * unless it has its own. The order of entries matters, because Animator takes the first state that
 * fits and falls back on the first of all.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "base/Parse.h"
#include "base/Text.h"

namespace Engine {
namespace {

constexpr float kDefaultFade = 0.12f;

// "Move Range=6"
std::vector<AnimatorController::Condition> ReadConditions(const Node& node) {
    std::vector<AnimatorController::Condition> conditions;
    for (const std::string& word : Base::Split(node.AsText(""), ' ')) {
        if (word.empty()) continue;
        const std::size_t equals = word.find('=');
        // A bare word means 1, which is what SetBool stores for true. "Move Range=6" gives Move 1
        // and Range 6, while "=6" fails for want of a name.
        const auto value = equals == word.npos ? 1 : Base::ParseInt(word.substr(equals + 1));
        if (!value || equals == 0) node.Fail("'" + word + "' is not a condition such as Move or Range=6");
        conditions.push_back({word.substr(0, equals), *value});
    }
    return conditions;
}

AnimatorController::State ReadState(const Node& entry, float fade) {
    AnimatorController::State state{.name = entry.GetKey(), .fade = fade};
    if (entry.IsScalar()) {
        ReadInto(state.clips.emplace_back(), entry);
        // The short form is asked for by a parameter with the state's own name, at the value 1.
        state.conditions = {{state.name}};
        return state;
    }

    entry.AllowOnly({"clip", "clips", "by", "when", "trigger", "speed", "fade", "finish"});
    if (entry.Has("clips")) {
        if (entry.Has("clip")) entry.Fail("A state has either 'clip' or 'clips'");
        ReadInto(state.clips, entry["clips"]);
        state.variantParameter = entry.Require("by").AsText();
    }
    // Also covers an empty 'clips' list. Animator takes a remainder by the number of clips, so
    // there must be at least one, if only a null.
    if (state.clips.empty()) ReadInto(state.clips.emplace_back(), entry["clip"]);
    state.trigger = entry["trigger"].AsText("");
    // An empty 'when' leaves no conditions. Without a trigger, such a state is reached only as the
    // default or through Animator::Play.
    if (entry.Has("when")) {
        state.conditions = ReadConditions(entry["when"]);
    } else if (state.trigger.empty()) {
        state.conditions = {{state.name}};
    }
    state.speed = entry["speed"].AsFloat(1);
    if (state.speed < 0) entry["speed"].Fail("A state can't run backwards");
    state.fade = entry["fade"].AsFloat(fade);
    state.finish = entry["finish"].AsBool(false);
    return state;
}

}  // namespace

AnimatorController::AnimatorController(const Node& document) {
    const float fade = document["fade"].AsFloat(kDefaultFade);
    for (const Node& entry : document.AsMap()) {
        if (entry.GetKey() == "fade") continue;
        for (const auto& clip : m_States.emplace_back(ReadState(entry, fade)).clips) {
            if (clip && std::ranges::count(m_Clips, clip) == 0) m_Clips.push_back(clip);
        }
    }
    // Animator reads the first state without asking whether there is one.
    if (m_States.empty()) document.Fail("A controller needs a state");
}

}  // namespace Engine
