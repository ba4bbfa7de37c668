#pragma once

#include "tools/pack/Importer.h"

namespace Pack {

// Templates, parts and scenes.
void ImportObjects(Build& build);
void ImportSettings(Build& build);
// Tables, which are packed as plain files, and other texts.
void ImportTexts(Build& build);

}  // namespace Pack
