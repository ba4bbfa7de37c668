#pragma once

#include "game/Common.h"
#include "pellam/ui/AbstractAnimPanel.h"

namespace Torvane::Game {

// Base of an animated screen without a mask, which closes once HideSelfWithAnim has played out.
class ClosingPanel : public AbstractAnimPanel {
protected:
    void OnPanelHideComplete() override {
        AbstractAnimPanel::OnPanelHideComplete();
        CloseSelfPanel();
    }
};

}  // namespace Torvane::Game
