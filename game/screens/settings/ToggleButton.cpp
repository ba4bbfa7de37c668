/*
 * Keeps a knob in step with its toggle: it is placed at once on creation, slides on each later
 * change, and the new state is then passed on to listeners.
 */
#include "game/screens/settings/ToggleButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Toggle.h"

namespace Torvane::Game {
namespace {

// Measured from the middle, so a full slide covers 50 units, from -25 to 25.
constexpr float kKnobTravel = 25;
constexpr float kSlideSeconds = 0.15f;

float KnobX(bool isOn) { return isOn ? kKnobTravel : -kKnobTravel; }

}  // namespace

void ToggleButton::Describe(Engine::Fields<ToggleButton>& fields) {
    fields.Required("m_Toggle", &ToggleButton::m_Toggle);
    fields.Required("m_Bar", &ToggleButton::m_Bar);
}

void ToggleButton::OnCreate() {
    Vector3 place = m_Bar->GetLocalPosition();
    place.x = KnobX(m_Toggle->IsOn());
    m_Bar->SetLocalPosition(place);
    m_Toggle->changed.Add({this, &ToggleButton::OnChanged});
}

void ToggleButton::OnChanged(bool isOn) {
    // Stops a slide in progress where it is, so that quick switching turns the knob round from
    // there.
    Engine::Tweens::KillAll(m_Bar);
    // The pause menu has switches too.
    Engine::Tweens::MoveLocal(m_Bar, Engine::Axis::X, KnobX(isOn), kSlideSeconds).SetRealTime();
    EventHandler(isOn);
}

}  // namespace Torvane::Game
