/*
 * Registers the overlay panel and the concrete widgets in four calls: panel, flying icons,
 * floating labels and markers. The shared bases FlyingIcon, FloatingLabel and EdgeMarker are in
 * none of them.
 */
#include "game/screens/worldui/Register.h"

#include "game/screens/worldui/WorldUIPanel.h"

namespace Torvane::Game {

void RegisterWorldUI() {
    Engine::RegisterComponents<WorldUIPanel>();
    Engine::RegisterComponents<WorldUI_Coin, WorldUI_Diamond, WorldUI_Strength, WorldUI_Clips, WorldUI_Clip>();
    Engine::RegisterComponents<WorldUI_Hit, WorldUI_HitIdle, WorldUI_AddCoin, WorldUI_AddDiamond, WorldUI_AddClips,
                               WorldUI_Tokens, WorldUI_Dollar>();
    Engine::RegisterComponents<WorldUI_Enemy, WorldUI_Goods, WorldUI_HpRoleSld, WorldUI_Weakness, WorldUI_Enemyhp>();
}

}  // namespace Torvane::Game
