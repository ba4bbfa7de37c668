/*
 * Clicks and code both end in Switch, which flips the state, turns off the rest of the group,
 * shows the result and then signals. Toggles enter their group's list on creation, and again at
 * each switch.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) { fields.Optional("allowNone", &ToggleGroup::m_AllowNone); }

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Control>();
    fields.Optional("isOn", &Toggle::m_On);
    fields.Optional("whenOn", &Toggle::m_WhenOn);
    fields.Optional("whenOff", &Toggle::m_WhenOff);
    fields.Optional("group", &Toggle::m_Group);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (m_Group) std::erase(m_Group->m_Members, this);
    // Given a null group, JoinGroup falls back to the one on the parent.
    m_Group = group;
    JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const bool mustStayOn = m_On && m_Group && !m_Group->m_AllowNone;
    if (AcceptsInput() && !mustStayOn) SetOn(!m_On);
}

void Toggle::OnCreate() {
    JoinGroup();
    ShowState();
}

void Toggle::JoinGroup() {
    if (!m_Group && Object().Parent()) m_Group = Object().Parent()->GetComponent<ToggleGroup>();
    if (!m_Group) return;
    // Dropping itself first keeps a toggle from being listed twice; destroyed members go as well.
    std::erase_if(m_Group->m_Members, [this](const Handle<Toggle>& member) { return !member || member == this; });
    m_Group->m_Members.push_back(this);
}

void Toggle::Switch(bool on, bool notify) {
    if (on == m_On) return;
    m_On = on;
    JoinGroup();
    if (on && m_Group) {
        // Loops over a copy, because each Switch calls JoinGroup, which reorders the real list.
        for (const Handle<Toggle>& other : std::vector(m_Group->m_Members)) {
            if (other && other != this) other->Switch(false, notify);
        }
    }
    ShowState();
    if (notify) changed(m_On);
}

void Toggle::ShowState() {
    if (m_WhenOn) m_WhenOn->SetActive(m_On);
    if (m_WhenOff) m_WhenOff->SetActive(!m_On);
}

}  // namespace Engine
