#include "engine/render/gl/Pixels.h"

#include <bit>
#include <cstring>

namespace Engine::Pixels {
namespace {

// A word holds each component in a lane of 16 bits, wide enough for a product of two bytes or a sum of four, so one
// multiply or add serves every lane and none carries into the next. Lanes are read in the machine's byte order, which
// is little-endian on every target.
static_assert(std::endian::native == std::endian::little);

constexpr uint64_t kLowBytes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kAlphas = 0xFF000000FF000000ull;

uint32_t PremultiplyPixel(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Red, green and blue, each in a lane of its own.
    uint64_t lanes =
        (pixel & 0xFFu) | static_cast<uint64_t>(pixel & 0xFF00u) << 8 | static_cast<uint64_t>(pixel & 0xFF0000u) << 16;
    lanes = lanes * alpha + 0x007F007F007Full;
    // x / 255 is (x + 1 + x / 256) / 256 for every x up to 65534, past the largest here, 255 * 255 + 127.
    lanes = (lanes + 0x000100010001ull + (lanes >> 8 & kLowBytes)) >> 8 & kLowBytes;
    return static_cast<uint32_t>(lanes & 0xFFu) | static_cast<uint32_t>(lanes >> 8 & 0xFF00u) |
           static_cast<uint32_t>(lanes >> 16 & 0xFF0000u) | (pixel & 0xFF000000u);
}

}  // namespace

void Premultiply(std::span<uint8_t> pixels) {
    size_t at = 0;
    // Two pixels at a time: the opaque ones, most of a picture, stay as they are, and the wholly transparent ones come
    // to nothing.
    for (; at + 8 <= pixels.size(); at += 8) {
        uint64_t pair;
        std::memcpy(&pair, pixels.data() + at, sizeof pair);
        const uint64_t alphas = pair & kAlphas;
        if (alphas == kAlphas) continue;
        pair = alphas == 0 ? 0
                           : PremultiplyPixel(static_cast<uint32_t>(pair)) |
                                 static_cast<uint64_t>(PremultiplyPixel(static_cast<uint32_t>(pair >> 32))) << 32;
        std::memcpy(pixels.data() + at, &pair, sizeof pair);
    }
    if (at < pixels.size()) {
        uint32_t pixel;
        std::memcpy(&pixel, pixels.data() + at, sizeof pixel);
        pixel = PremultiplyPixel(pixel);
        std::memcpy(pixels.data() + at, &pixel, sizeof pixel);
    }
}

void HalveRow(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* out) {
    if (width == 1) {
        for (int channel = 0; channel < 4; ++channel)
            out[channel] = static_cast<uint8_t>((2 * upper[channel] + 2 * lower[channel] + 2) / 4);
        return;
    }
    // Two pixels across, of both rows, make one: red and blue are summed in the even lanes, green and alpha in the odd
    // ones, and the right pixel's lanes are then added to the left one's.
    for (int x = 0; x < width / 2; ++x) {
        uint64_t up, down;
        std::memcpy(&up, upper + static_cast<size_t>(x) * 8, sizeof up);
        std::memcpy(&down, lower + static_cast<size_t>(x) * 8, sizeof down);
        uint64_t even = (up & kLowBytes) + (down & kLowBytes);
        uint64_t odd = (up >> 8 & kLowBytes) + (down >> 8 & kLowBytes);
        even = (even + (even >> 32) + 0x00020002u) >> 2 & 0x00FF00FFu;
        odd = (odd + (odd >> 32) + 0x00020002u) >> 2 & 0x00FF00FFu;
        const auto pixel = static_cast<uint32_t>(even | odd << 8);
        std::memcpy(out + static_cast<size_t>(x) * 4, &pixel, sizeof pixel);
    }
}

}  // namespace Engine::Pixels
