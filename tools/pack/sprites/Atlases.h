#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// Renders the SVG sheets, and packs their sprites and the pictures of models into the atlases that they name. An
// atlas and all its sprites go into the bundle of the first file that adds to it.
void ImportAtlases(Build& build);

}  // namespace Pack
