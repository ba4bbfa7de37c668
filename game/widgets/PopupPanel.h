#pragma once

#include <string_view>

#include "game/Common.h"
#include "pellam/ui/AbstractAnimPanel.h"

namespace Torvane::Game {

// Base of the game's modal screens. It opens over the shared mask, and closes once HideSelfWithAnim has played out.
// One that is opened again while it is hiding comes back instead, so that what it was opened for isn't lost.
class PopupPanel : public AbstractAnimPanel {
public:
    void OnClickBack() { HideSelfWithAnim(); }

protected:
    // An override of any of these calls the base version first.
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;

private:
    bool m_IsWantedBack = false;
};

// Tells the player why a tap did nothing, with a toast and a buzz.
void ShowRefusal(std::string_view reason);

}  // namespace Torvane::Game
