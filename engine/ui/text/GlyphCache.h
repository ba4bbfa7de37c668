#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

// The glyphs that are in use, of all fonts and sizes, rendered into one texture. When that is full a fresh one takes
// its place; meshes that were built for the old one stay right for as long as they keep it.
namespace Engine::GlyphCache {

// In canvas units. The shadow is the outline, drawn out that far downward.
struct Paint {
    Color color;
    Color outlineColor;
    float outline = 0;
    float shadow = 0;
};

// Fills the mesh with the text, and gives the texture to draw it with.
std::shared_ptr<Texture> BuildMesh(UIMesh& mesh, const TextLayout& layout, const Paint& paint, float pixelsPerUnit);

// Changes with the texture. Meshes of an earlier generation should be rebuilt, so that all text shares a batch again.
int GetGeneration();
void Clear();

}  // namespace Engine::GlyphCache
