/*
 * Registers the components of the battle screens with the engine in three groups: the preparation
 * screen with its slots and candidates, the weapon choice, and GamingPanel with the tips and
 * SoundCue.
 */
#include "game/screens/battle/Register.h"

#include "game/screens/battle/BattleBanners.h"
#include "game/screens/battle/ChooseWeaponPanel.h"
#include "game/screens/battle/GamingPanel.h"
#include "game/screens/battle/SoundCue.h"
#include "game/screens/battle/StartBattleItems.h"
#include "game/screens/battle/StartBattlePanel.h"

namespace Torvane::Game {

void RegisterBattleScreens() {
    Engine::RegisterComponents<StartBattlePanel, StartBattleChooseItem, StartBattlePropItem>();
    Engine::RegisterComponents<ChooseWeaponPanel, ChooseWeaponItem, ChooseListItem>();
    Engine::RegisterComponents<GamingPanel, ChangeWeaponItem, KillTipsPanel, BossTipsPanel, SoundCue>();
}

}  // namespace Torvane::Game
