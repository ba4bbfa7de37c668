#pragma once

#include "engine/render/Bitmap.h"
#include "tools/pack/Importer.h"

namespace Pack {

// A picture of a model that is to become a sprite.
struct Icon {
    static constexpr float kPixelsPerUnit = 1.5f;

    const Source* source;
    std::string name;
    std::string atlas;
    Engine::Bitmap picture;
};

// Renders what the `.icons.yaml` files ask for (see docs/art.md). It needs the templates imported, and no GPU.
std::vector<Icon> RenderIcons(Build& build);

}  // namespace Pack
