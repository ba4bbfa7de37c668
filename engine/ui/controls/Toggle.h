#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

// Keeps at most one of its toggles on. A toggle belongs to the group that it names, or else to one on its parent.
class ToggleGroup final : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    // Some may have been destroyed.
    const std::vector<Handle<class Toggle>>& GetMembers() const { return m_Members; }

private:
    friend class Toggle;

    bool m_AllowNone = false;  // Whether a click may switch off the one that is on.
    std::vector<Handle<class Toggle>> m_Members;
};

// A control that a click switches on and off. It shows one object while on and another while off.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    Toggle() : Control(kSquash) {}

    // Sent for every change, by the player or by code. In a group, the one going off hears first.
    Base::Signal<bool> changed;

    bool IsOn() const { return m_On; }
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    static constexpr float kSquash = 0.05f;

    void Switch(bool on, bool notify);
    void ShowState();
    void JoinGroup();

    bool m_On = false;
    Handle<SceneObject> m_WhenOn;
    Handle<SceneObject> m_WhenOff;
    Handle<ToggleGroup> m_Group;
};

}  // namespace Engine
