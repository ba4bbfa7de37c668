#pragma once

#include "tools/pack/Importer.h"
#include "tools/pack/model/ModelLibrary.h"

namespace Pack {

// Calls `visit` with each named entry of each such file, so that one mistake doesn't hide the next.
void ForEachEntry(Build& build, std::string_view suffix, const std::function<void(const Source&, const Node&)>& visit);

// Every palette and model of the content. Rigs are templates, so those must have been imported.
ModelLibrary ReadModels(Build& build);

// Packs the models whose names end in "Model"; the others are only parts of those.
void ImportModels(Build& build);
// Shaders and materials.
void ImportMaterials(Build& build);

}  // namespace Pack
