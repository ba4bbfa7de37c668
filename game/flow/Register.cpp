/*
 * Hands the engine the component types of the boot, the scenes and the UI root.
 */
#include "game/flow/Register.h"

#include "game/flow/ApplicationMgr.h"
#include "game/flow/SceneCtrllers.h"

namespace Torvane::Game {

void RegisterFlow() {
    Engine::RegisterComponents<AppLoader, SceneBootsCtrller, SceneHomeCtrller, SceneFpsCtrller, UIRootMgr>();
}

}  // namespace Torvane::Game
