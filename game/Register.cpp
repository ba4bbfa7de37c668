#include "game/Register.h"

#include "game/sample/KitSample.h"
#include "game/world/fx/Register.h"
#include "pellam/Register.h"

namespace Torvane::Game {

void RegisterGame() {
    // Each folder comes after those it builds on.
    Pellam::RegisterPellam();
    RegisterFx();
    Engine::RegisterComponents<KitSample>();
}

}  // namespace Torvane::Game
