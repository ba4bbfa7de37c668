/*
 * Registers PropCardItemBase and WeaponSystemPropInfo with the engine as components in one call.
 */
#include "game/screens/cards/Register.h"

#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/cards/WeaponSystemPropInfo.h"

namespace Torvane::Game {

void RegisterCards() { Engine::RegisterComponents<PropCardItemBase, WeaponSystemPropInfo>(); }

}  // namespace Torvane::Game
