#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// Refuses game tables that are malformed, that break a rule the code relies on, or that name an asset which the
// package lacks. It reads them into the game's own table classes, replacing what those held.
void CheckGameTables(Build& build);

}  // namespace Pack
