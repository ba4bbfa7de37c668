#pragma once

#include "game/Common.h"
#include "pellam/kernel/Run.h"
#include "pellam/ui/AbstractPanel.h"

namespace Torvane::Game {

// The first thing on the screen. It is opened with a Run<>, which it calls once it has been shown for long enough,
// and it stays until someone closes it.
class LogoPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<LogoPanel>& fields);

private:
    void OnPanelOpen(const Args& args) override;
    void OnTimeReach(int tick);

    float m_ShowTime = 1;
    Run<> m_Listener;
    int m_TimeID = 0;
};

}  // namespace Torvane::Game
