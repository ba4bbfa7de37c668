/*
 * Makes the startup panels known to the engine as components, with one call for the whole folder.
 */
#include "game/screens/startup/Register.h"

#include "game/screens/startup/LoadingPanel.h"
#include "game/screens/startup/LogoPanel.h"
#include "game/screens/startup/PrivacyPanel.h"
#include "game/screens/startup/SplashPanel.h"

namespace Torvane::Game {

void RegisterStartupScreens() { Engine::RegisterComponents<LogoPanel, LoadingPanel, SplashPanel, PrivacyPanel>(); }

}  // namespace Torvane::Game
