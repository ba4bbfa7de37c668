/*
 * Registers both settings dialogs and their sliding switch; AudioSettingPanel serves only as a
 * base.
 */
#include "game/screens/settings/Register.h"

#include "game/screens/settings/SettingPanels.h"
#include "game/screens/settings/ToggleButton.h"

namespace Torvane::Game {

void RegisterSettingsScreens() { Engine::RegisterComponents<SettingPanel, GameSettingPanel, ToggleButton>(); }

}  // namespace Torvane::Game
