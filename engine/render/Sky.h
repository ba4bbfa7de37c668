#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

struct Atmosphere;

// Adds a grid that covers the view at the far end of clip space, coloured by the sky behind each vertex.
void AddSky(const View& view, const Atmosphere& atmosphere, std::vector<PackedFlatVertex>& vertices,
            std::vector<uint32_t>& indices);

}  // namespace Engine
