#pragma once

#include "game/Common.h"
#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Torvane::Game {

// What the two settings dialogs share: the sound and music switches.
class AudioSettingPanel : public PopupPanel {
public:
    static void Describe(Engine::Fields<AudioSettingPanel>& fields);

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    Handle<Engine::Toggle> m_TogBtnSound;
    Handle<Engine::Toggle> m_TogBtnMusic;
};

// The settings at home.
class SettingPanel final : public AudioSettingPanel {
public:
    static void Describe(Engine::Fields<SettingPanel>& fields);

    // Empty while the application's settings name no web host.
    static std::string PrivacyPolicyAddress();

private:
    void OnUIInit() override;
    void OnOpen() override;

    Handle<Engine::Text> m_TxtVer;
    Handle<Engine::Button> m_BtnWarn;
    Handle<Engine::Button> m_BtnPrivacy;
    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Button> m_BtnResume;
};

// The pause menu of the shooting battle. Game time stops once it has eased in.
class GameSettingPanel final : public AudioSettingPanel {
public:
    static void Describe(Engine::Fields<GameSettingPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelShowComplete() override;

    void OnClickContinue();
    void OnClickRetreat();

    Handle<Engine::Button> m_BtnRetry;  // Goes on with the battle.
    Handle<Engine::Button> m_BtnRetreat;
    Handle<Engine::Button> m_BtnClose;
};

}  // namespace Torvane::Game
