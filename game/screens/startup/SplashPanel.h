#pragma once

#include "game/Common.h"
#include "pellam/kernel/Run.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Pellam {
class AdMixViewView;
}

namespace Torvane::Game {

// Shows an ad until its countdown ends or the player skips it, and then calls the Run<> that it was opened with.
class SplashPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<SplashPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void OnCountdown(int tick);
    void OnClickClose();

    Handle<Engine::Button> m_BtnClose;
    Handle<Engine::Text> m_TxtClose;
    int m_CloseTimer = -1;
    int m_CloseDuration = 3;
    Handle<AdMixViewView> m_AdView;
    Run<> m_Listener;
};

}  // namespace Torvane::Game
