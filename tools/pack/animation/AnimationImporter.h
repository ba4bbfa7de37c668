#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// Packs each entry of the ".clips.yaml" and ".controllers.yaml" files as an asset of its own.
void ImportAnimations(Build& build);

}  // namespace Pack
