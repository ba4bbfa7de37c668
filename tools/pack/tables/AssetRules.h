#pragma once

#include "game/core/TableFaults.h"

namespace Pack {

// Checks that every asset which the loaded tables name is in the package, and is of the kind that the game takes it
// for. The templates are checked at the start (FindFatalTableFaults), since play can't go on without them.
void CheckAssetRules(Torvane::Game::TableFaults& faults);

}  // namespace Pack
