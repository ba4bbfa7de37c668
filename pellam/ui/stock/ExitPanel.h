#pragma once

#include "pellam/kernel/EventPayloads.h"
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
    void OnOpen() override { SendEvent<NeedHideBannerEvent>(); }
    void OnClose() override { SendEvent<NeedShowBannerEvent>(); }
    void OnPanelOpen(const Args& /*args*/) override { OpenDependPanel(EngineUI::MaskPanel, -1); }

private:
    void OnClickOKButton();

    Handle<Engine::Button> m_OkButton;
    Handle<Engine::Button> m_CancelButton;
};

}  // namespace Pellam
