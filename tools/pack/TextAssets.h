#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// A ".fonts.yaml" file maps asset names to font files of the building machine, which are packed as they are.
void ImportFonts(Build& build);
// A ".styles.yaml" file maps the names of text styles to the fields that they set.
void ImportTextStyles(Build& build);

}  // namespace Pack
