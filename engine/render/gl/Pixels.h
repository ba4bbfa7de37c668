#pragma once

#include <cstdint>
#include <span>

// The arithmetic on the pixels of a picture on its way to the GPU, a row at a time. Pixels are RGBA, a byte each. Both
// run at every upload of a picture, the first frame's too, so they work on a machine word of pixels at once; they give
// exactly what the plain formulas beside them give.
namespace Engine::Pixels {

// Weighs each colour by its pixel's alpha: (c * a + 127) / 255, rounded to the nearest. Filtering blends neighbouring
// pixels, which is only right once their colours are weighted so.
void Premultiply(std::span<uint8_t> pixels);

// One row of the next smaller level from two rows of `width` pixels: each pixel is the mean of the 2 x 2 beneath it,
// (sum + 2) / 4 per component, and an odd last column is dropped. `out` holds max(width / 2, 1) pixels.
void HalveRow(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* out);

}  // namespace Engine::Pixels
