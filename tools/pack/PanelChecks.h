#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// Refuses a panel registry that gives an id or a template name twice, or names a template that isn't where the game
// will look for it. Content without the game's tables, such as a tool's sample, needs no registry.
void CheckPanelRegistry(Build& build);

}  // namespace Pack
