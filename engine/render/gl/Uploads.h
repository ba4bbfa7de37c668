#pragma once

#include "engine/Math.h"

// How a picture is put into the GPU's storage. The device and SceneAhead share it, so that a picture uploaded ahead
// holds exactly the bytes that the device would have given it. Each works on the texture bound in the current context.
namespace Engine {

class Texture;

// The size of a level: each halves the one above it, an odd last row or column dropped.
glm::ivec2 SizeOfLevel(int width, int height, int level);

// Makes the bound texture's storage, once and with all of its levels: levels given one by one would be gathered into a
// complete texture at the first draw, by a copy of them all. A white picture keeps only its alpha, which it hands back
// as every component.
void MakeStorage(glm::ivec2 size, int levels, bool isWhite);

// Uploads the levels from `first` on, of which there are `count`, into levels 0 and on of the bound storage. The
// picture is read in rows and halved on the way down, from a packed one as it is unpacked, so that no whole copy of
// it is made beside the GPU's; levels above `first` are made only to be halved.
void UploadLevels(const Texture& texture, int first, int count);

}  // namespace Engine
