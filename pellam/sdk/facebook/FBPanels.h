#pragma once

#include "pellam/kernel/EventPayloads.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Pellam {

class FBPhotoView;

// Logs the player in as it opens, and then offers OK, or another try.
class FBLoginPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FBLoginPanel>& fields);

    void Login2FB();
    void OnFBLoginEvent(const FBLoginEvent& event);
    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    enum class Outcome { Pending, Success, Failure };

    void Show(Outcome outcome) const;

    Handle<Engine::Button> m_RetryButton;
    Handle<Engine::Button> m_OKButton;
    Handle<Engine::Button> m_CloseButton;
    std::vector<Handle<SceneObject>> m_Notes;  // By outcome.
};

// Asks before logging out.
class FBLogoutPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FBLogoutPanel>& fields);

    void Logout2FB();

protected:
    void OnUIInit() override;
    void OnOpen() override { OpenDependPanel(EngineUI::MaskPanel, -1); }

private:
    Handle<Engine::Button> m_OKButton;
    Handle<Engine::Button> m_CloseButton;
};

// The player's own photo, name, score and rank.
class FBPlayerInfoPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FBPlayerInfoPanel>& fields);

    // Asks for the player's name when that isn't known yet.
    void UpdateUI() const;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& /*args*/) override { UpdateUI(); }

private:
    void OnPlayerInfo(const FBPlayerInfoEvent& event) const;

    Handle<FBPhotoView> m_HighQualityIcon;
    Handle<FBPhotoView> m_LowQualityIcon;
    Handle<Engine::Button> m_CloseButton;
    Handle<Engine::Text> m_NameLabel;
    Handle<Engine::Text> m_ScoreLabel;
    Handle<Engine::Text> m_RankLabel;
};

// A developer's board of buttons, for an application's subclass to give meaning to.
class FBTestPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<FBTestPanel>& fields);

    // Shows the player's photo in the child "UserIcon".
    void OnLogin(bool isLogin) const;

    virtual void OnClickLoginButton() {}
    virtual void OnClickShareButton();
    virtual void OnClickRankButton() {}
    virtual void OnClickScoreTestButton() {}
    virtual void OnClickLikeButton() {}

protected:
    void OnUIInit() override;

    Handle<Engine::Button> m_LoginButton;
    Handle<Engine::Button> m_OpenInvitePanelButton;
    Handle<Engine::Button> m_OpenSharePanelButton;
    Handle<Engine::Button> m_OpenRankPanelButton;
    Handle<Engine::Button> m_OpenScoreTestButton;
    Handle<Engine::Button> m_LikeButton;
    Handle<Engine::Button> m_CloseButton;
};

}  // namespace Pellam
