/*
 * Makes this layer's component classes and its settings class, the panel registry, known to the
 * engine by type.
 */
#include "game/core/Register.h"

#include "engine/scene/Settings.h"
#include "game/core/helpers/MarkerComponents.h"
#include "game/core/modules/PanelRegistry.h"

namespace Torvane::Game {

void RegisterCore() {
    Engine::RegisterComponents<AnimUIShaderFinder, CustomShaderFinder, WeaponValueData>();
    Engine::RegisterSettings<PanelRegistry>();
}

}  // namespace Torvane::Game
