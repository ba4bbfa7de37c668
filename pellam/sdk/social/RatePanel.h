#pragma once

#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
}

namespace Pellam {

// The prompt that leads to the store's rating page. Showing it postpones the next one.
class RatePanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<RatePanel>& fields);

    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    void OnClickRate();

    Handle<Engine::Button> m_RateButton;
    Handle<Engine::Button> m_LaterButton;
};

}  // namespace Pellam
