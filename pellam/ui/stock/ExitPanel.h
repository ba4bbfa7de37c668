#pragma once

#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Pellam {

// Asks whether to quit, over the modal mask. It asks for ad banners to be hidden while it is open.
class ExitPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<ExitPanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override { SendEvent(EngineEventID::OnNeedHideBanner); }
    void OnClose() override { SendEvent(EngineEventID::OnNeedShowBanner); }
    void OnPanelOpen(const Args& /*args*/) override { OpenDependPanel(EngineUI::MaskPanel, -1); }

private:
    void OnClickOKButton();

    Handle<Engine::Button> m_OkButton;
    Handle<Engine::Button> m_CancelButton;
};

}  // namespace Pellam
