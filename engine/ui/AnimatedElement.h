#pragma once

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/ui/Modifiers.h"

namespace Engine {

// Fades its branch in and out, and lets named parts of it pop or slide while it does. Its own object never moves,
// and stays active while hidden, when it is neither drawn nor hit.
//
// It runs in real time, and goes on while its object is inactive. A hide interrupts a show, whose end is then not
// sent. Every hide ends with hideEnded, never from inside the call, also when it was hidden already; a show asked for
// during a hide waits for that. Its controls are locked while it hides.
class AnimatedElement final : public Modifier {
public:
    enum class Entrance { Pop, FromTop, FromBottom, FromLeft, FromRight };

    struct Part {
        static void Describe(Fields<Part>& fields);

        Handle<SceneObject> target;
        Entrance entrance = Entrance::Pop;
        float delay = 0;  // As a share of the show.
        float distance = 240;
    };

    static void Describe(Fields<AnimatedElement>& fields);

    // These reach every active element of that name.
    static void ShowByName(std::string_view name);
    static void HideByName(std::string_view name);
    // Moves every running animation on. The frame loop calls it.
    static void AdvanceAll();

    Base::Signal<> showStarted;
    Base::Signal<> showEnded;
    Base::Signal<> hideStarted;
    Base::Signal<> hideEnded;

    // Its object's name, unless it was given another.
    const std::string& GetName() const { return m_Name.empty() ? Object().GetName() : m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // True from the start of a show to the start of a hide.
    bool IsVisible() const { return m_State == State::Showing || m_State == State::Shown; }
    bool IsAnimating() const { return m_State == State::Showing || m_State == State::Hiding; }

    // Hides it at once with no event, and keeps it from showing by itself when it starts.
    void StartHidden();
    // Plays from the beginning, unless it is showing already.
    void Show();
    void Hide();

    void Modify(Inherited& inherited, const Canvas& root) const override;

private:
    enum class State { Shown, Hiding, Hidden, Showing };

    // Where a part stands while the element is shown.
    struct Rest {
        Vector2 position;
        Vector3 scale;
    };

    void OnCreate() override;
    void OnStart() override;
    void Begin(State state);
    void Advance(float seconds);
    void Pose();
    void Settle(State state);

    std::string m_Name;
    std::vector<Part> m_Parts;
    float m_ShowSeconds = 0.3f;
    float m_HideSeconds = 0.15f;
    bool m_StartHidden = false;
    bool m_ShowAtStart = false;

    State m_State = State::Shown;
    float m_Progress = 1;  // 0 is hidden and 1 is shown.
    bool m_ShowWaiting = false;
    std::vector<Rest> m_Rests;  // Empty while the parts are at rest.
};

constexpr auto EnumNames(AnimatedElement::Entrance) {
    using enum AnimatedElement::Entrance;
    return std::to_array<EnumName<AnimatedElement::Entrance>>(
        {{"pop", Pop}, {"top", FromTop}, {"bottom", FromBottom}, {"left", FromLeft}, {"right", FromRight}});
}

}  // namespace Engine
