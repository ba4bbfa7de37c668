#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "pellam/Common.h"

namespace Pellam {

// A button that sounds when it is clicked: its own sound, or else the default one.
class SoundButton : public Engine::Button {
public:
    static void Describe(Engine::Fields<SoundButton>& fields);

    // For every sound button.
    static bool enableSoundButton() { return s_EnableSoundButton; }
    static void SetEnableSoundButton(bool enable) { s_EnableSoundButton = enable; }
    static const std::string& defaultClickSound() { return s_defaultClickSound; }
    static void SetDefaultClickSound(std::string name) { s_defaultClickSound = std::move(name); }

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool enable) { m_IsSoundEnable = enable; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    static inline bool s_EnableSoundButton = true;
    static inline std::string s_defaultClickSound;

    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;
};

// Gives the plain button on its object a click sound: its own, or else SoundButton's default one.
class ButtonSoundCompo final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ButtonSoundCompo>& fields);

    void PlaySound();

    std::string soundName;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pellam
