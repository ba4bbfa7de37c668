#pragma once

#include "engine/render/Bitmap.h"

namespace Pack {

// The largest rectangle of a sprite's place on its page, in the page's pixels, where the page reads fully opaque
// however it is sampled there: at any of its mipmap's levels up to `lastLevel`, each pixel the mean of the 2 x 2
// beneath it, blending the four pixels round the point. Whatever an opaque sprite covers with that part is hidden, so
// the screen needn't draw it. Empty where there is no such part.
Engine::Rect FindOpaqueArea(const Engine::Bitmap& page, const Engine::Rect& place, int lastLevel);

}  // namespace Pack
