#pragma once

#include "game/Common.h"
#include "pellam/ui/AbstractPanel.h"

namespace Torvane::Game {

// Base of a controller that lives inside a panel. The panel calls its three hooks, in this order.
class UIBaseCtrller : public Engine::Component {
public:
    virtual void OnInit(Handle<AbstractPanel> panel) { m_HoldingPanel = panel; }
    virtual void OnOpen(const Args& /*args*/) {}
    virtual void OnClose() {}

protected:
    Handle<AbstractPanel> m_HoldingPanel;
};

}  // namespace Torvane::Game
