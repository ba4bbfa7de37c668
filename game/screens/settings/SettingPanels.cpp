/*
 * Runs the settings dialog at home and the pause menu in battle, which share a base that ties two
 * switches to the audio manager. The switches are loaded from the manager on opening and write
 * back to it when changed, so the panels keep no copy of the settings. The pause menu also
 * controls the game's time scale: it stops time once it is fully shown, and both ways out set it
 * back to 1 first.
 */
#include "game/screens/settings/SettingPanels.h"

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/save/AppConfig.h"
#include "pellam/ui/FloatMessage.h"
#include "platform/system/LinkOpener.h"

namespace Torvane::Game {
namespace {

// Joined to the host as it stands, so the leading slash is needed and the host should end without
// one.
constexpr const char* kPrivacyPolicyPath = "/en/privacy_policy.htm";

void OpenPrivacyPolicy() {
    const std::string address = SettingPanel::PrivacyPolicyAddress();
    // An empty address never reaches the opener; it leads to the same message as a page that fails
    // to open.
    if (address.empty() || !Platform::LinkOpener::Get().Open(address))
        FloatMessage::S()->ShowMsg("The page can't be opened");
}

}  // namespace

void AudioSettingPanel::Describe(Engine::Fields<AudioSettingPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_TogBtnSound", &AudioSettingPanel::m_TogBtnSound);
    fields.Required("m_TogBtnMusic", &AudioSettingPanel::m_TogBtnMusic);
}

void AudioSettingPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_TogBtnSound->changed.Add([](bool isOn) { AudioMgr::S()->SetIsSoundEnable(isOn); });
    m_TogBtnMusic->changed.Add([](bool isOn) { AudioMgr::S()->SetIsMusicEnable(isOn); });
}

void AudioSettingPanel::OnOpen() {
    PopupPanel::OnOpen();
    // Read at each opening, because the other dialog may have changed the settings since.
    m_TogBtnSound->SetOn(AudioMgr::S()->isSoundEnable());
    m_TogBtnMusic->SetOn(AudioMgr::S()->isMusicEnable());
}

void SettingPanel::Describe(Engine::Fields<SettingPanel>& fields) {
    fields.Inherit<AudioSettingPanel>();
    fields.Required("m_TxtVer", &SettingPanel::m_TxtVer);
    fields.Required("m_BtnWarn", &SettingPanel::m_BtnWarn);
    fields.Required("m_BtnPrivacy", &SettingPanel::m_BtnPrivacy);
    fields.Required("m_BtnClose", &SettingPanel::m_BtnClose);
    fields.Required("m_BtnResume", &SettingPanel::m_BtnResume);
}

std::string SettingPanel::PrivacyPolicyAddress() {
    const std::string& host = AppConfig::S()->publisherUrl();
    // An empty host is returned as it is, so that the path alone never passes for an address.
    return host.empty() ? host : host + kPrivacyPolicyPath;
}

void SettingPanel::OnUIInit() {
    AudioSettingPanel::OnUIInit();
    // Hidden from the start and given no click handler.
    m_BtnWarn->Object().SetActive(false);
    m_BtnPrivacy->clicked.Add([] { OpenPrivacyPolicy(); });
    m_BtnClose->clicked.Add({this, &SettingPanel::HideSelfWithAnim});
    // It would restore purchases, but nothing is sold for money, so there is never one to bring back.
    m_BtnResume->clicked.Add([] { FloatMessage::S()->ShowMsg("You have no purchases to restore"); });
}

void SettingPanel::OnOpen() {
    AudioSettingPanel::OnOpen();
    m_TxtVer->SetText(Format("v{0}", Engine::App::GetVersion()));
}

void GameSettingPanel::Describe(Engine::Fields<GameSettingPanel>& fields) {
    fields.Inherit<AudioSettingPanel>();
    fields.Required("m_BtnRetry", &GameSettingPanel::m_BtnRetry);
    fields.Required("m_BtnRetreat", &GameSettingPanel::m_BtnRetreat);
    fields.Required("m_BtnClose", &GameSettingPanel::m_BtnClose);
}

void GameSettingPanel::OnUIInit() {
    AudioSettingPanel::OnUIInit();
    m_BtnRetry->clicked.Add({this, &GameSettingPanel::OnClickContinue});
    m_BtnClose->clicked.Add({this, &GameSettingPanel::OnClickContinue});
    m_BtnRetreat->clicked.Add({this, &GameSettingPanel::OnClickRetreat});
}

// Time is stopped here and not in OnOpen, so the game runs on while the menu eases in.
void GameSettingPanel::OnPanelShowComplete() {
    AudioSettingPanel::OnPanelShowComplete();
    // The player may have retreated already, and a scene change waits in game time.
    if (!SceneLogicMgr::S()->isLoading()) Engine::Time::SetScale(0);
}

void GameSettingPanel::OnClickContinue() {
    // Needed because the menu stopped the clock; the battle would otherwise stay frozen after the
    // menu has gone.
    Engine::Time::SetScale(1);
    HideSelfWithAnim();
}

void GameSettingPanel::OnClickRetreat() {
    // Must precede the scene change, which waits in game time and would make no progress at scale
    // 0. The menu isn't hidden here.
    Engine::Time::SetScale(1);
    SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
}

}  // namespace Torvane::Game
