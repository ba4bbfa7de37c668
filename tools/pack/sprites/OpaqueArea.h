#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace Pack {

// Which pixels of a page of sprites read fully opaque at each of its mipmap's levels up to `lastLevel`, each pixel the
// mean of the 2 x 2 beneath it. Made once for a page, and asked for each sprite on it.
class OpaquePage {
public:
    OpaquePage(const Engine::Bitmap& page, int lastLevel);
    OpaquePage(const OpaquePage&) = delete;
    OpaquePage& operator=(const OpaquePage&) = delete;
    ~OpaquePage();

    // The largest rectangle of a sprite's place on the page, in the page's pixels, where the page reads fully opaque
    // however it is sampled there: at any of the levels, blending the four pixels round the point. Whatever an opaque
    // sprite covers with that part is hidden, so the screen needn't draw it. Empty where there is no such part.
    Engine::Rect FindArea(const Engine::Rect& place) const;

private:
    class Level;
    std::vector<Level> m_Levels;
};

// The same for one sprite.
Engine::Rect FindOpaqueArea(const Engine::Bitmap& page, const Engine::Rect& place, int lastLevel);

}  // namespace Pack
