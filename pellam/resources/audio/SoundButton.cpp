/*
 * Plays a click sound through AudioMgr, either from a button subclass that overrides the click or
 * from a component that listens to the button on its own object. When the chosen sound name is
 * empty, nothing plays.
 */
#include "pellam/resources/audio/SoundButton.h"

#include "pellam/resources/audio/AudioMgr.h"

namespace Pellam {

void SoundButton::Describe(Engine::Fields<SoundButton>& fields) {
    fields.Inherit<Engine::Button>();
    fields.Optional("m_IsSoundEnable", &SoundButton::m_IsSoundEnable);
    fields.Optional("m_ClickSound", &SoundButton::m_ClickSound);
    fields.Optional("m_UseDefaultSound", &SoundButton::m_UseDefaultSound);
}

void SoundButton::OnPointerClick(const Engine::PointerEvent& event) {
    if (!AcceptsInput()) return;
    Button::OnPointerClick(event);
    // The base click has already run, so turning sounds off silences a button without disabling
    // it.
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;
    // With no sound of its own and m_UseDefaultSound off, the empty name is chosen and the click
    // stays silent.
    const std::string& sound = m_ClickSound.empty() && m_UseDefaultSound ? s_defaultClickSound : m_ClickSound;
    if (!sound.empty()) AudioMgr::S()->PlaySound(sound);
}

void ButtonSoundCompo::Describe(Engine::Fields<ButtonSoundCompo>& fields) {
    fields.Optional("soundName", &ButtonSoundCompo::soundName);
}

void ButtonSoundCompo::PlaySound() {
    const std::string& sound = soundName.empty() ? SoundButton::defaultClickSound() : soundName;
    if (!sound.empty()) AudioMgr::S()->PlaySound(sound);
}

void ButtonSoundCompo::OnEnable() {
    if (const auto button = GetComponent<Engine::Button>()) button->clicked.Add({this, &ButtonSoundCompo::PlaySound});
}

// Passes the same object and method as OnEnable, so that exactly that listener is taken off.
void ButtonSoundCompo::OnDisable() {
    if (const auto button = GetComponent<Engine::Button>())
        button->clicked.Remove({this, &ButtonSoundCompo::PlaySound});
}

}  // namespace Pellam
