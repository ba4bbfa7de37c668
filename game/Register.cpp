#include "game/Register.h"

#include "pellam/Register.h"

namespace Torvane::Game {

void RegisterGame() {
    // Each folder comes after those it builds on.
    Pellam::RegisterPellam();
}

}  // namespace Torvane::Game
