#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), in rows from the bottom up.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    // Fully transparent.
    static Bitmap Blank(int width, int height);
    // Reads a PNG or JPEG file's bytes. Gives nothing for anything else.
    static std::optional<Bitmap> Decode(std::string_view file);

    // Takes one row of four-byte pixels, with its number counted from the bottom. It may change the bytes.
    using RowTaker = std::function<void(int y, std::span<uint8_t> row)>;
    // Unpacks a PNG file of that size a row at a time, from the top down, so that the whole picture never needs to be
    // in memory. False, possibly after some rows, if the file is damaged, of another size or interlaced; those
    // Decode reads whole.
    static bool ReadPngRows(std::string_view file, int width, int height, const RowTaker& take);

    // These throw if the bitmap is empty.
    std::string EncodePng() const;
    std::string EncodeJpeg() const;

    // Places outside the bitmap read as transparent and ignore writes.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Bitmap Crop(int x, int y, int cropWidth, int cropHeight) const;
    void Paste(const Bitmap& source, int x, int y);
};

// Four components from 0 to 1 as bytes, clamped.
inline std::array<uint8_t, 4> PackColor(Vector4 color) {
    const glm::vec<4, uint8_t> bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace Engine
