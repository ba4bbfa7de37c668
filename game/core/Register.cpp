#include "game/core/Register.h"

#include "engine/scene/Settings.h"
#include "game/core/boot/ApplicationMgr.h"
#include "game/core/helpers/MarkerComponents.h"
#include "game/core/modules/PanelRegistry.h"
#include "game/core/scenes/SceneCtrllers.h"

namespace Torvane::Game {

void RegisterCore() {
    Engine::RegisterComponents<AppLoader, SceneBootsCtrller, SceneHomeCtrller, SceneFpsCtrller, UIRootMgr>();
    Engine::RegisterComponents<AnimUIShaderFinder, CustomShaderFinder, WeaponValueData>();
    Engine::RegisterSettings<PanelRegistry>();
}

}  // namespace Torvane::Game
