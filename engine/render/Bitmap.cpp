#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>

namespace Engine {
namespace {

constexpr size_t kPixelBytes = 4;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    return (static_cast<size_t>(y) * bitmap.width + x) * kPixelBytes;
}

bool Holds(const Bitmap& bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height; }

// Files run from the top down.
uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

std::string Encode(const Bitmap& bitmap, int (*save)(SDL_Surface*, SDL_RWops*)) {
    if (bitmap.pixels.empty()) throw std::runtime_error("An empty picture cannot be encoded");
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(RowOf(*surface, y), &bitmap.pixels[OffsetOf(bitmap, 0, y)], bitmap.width * kPixelBytes);
    }
    std::string file;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &sink) != 0) throw std::runtime_error(SDL_GetError());
    return file;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kPixelBytes)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!source) return std::nullopt;
    Surface surface = Own(IMG_isPNG(source) || IMG_isJPG(source) ? IMG_Load_RW(source, 0) : nullptr);
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    Bitmap bitmap = Blank(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.pixels[OffsetOf(bitmap, 0, y)], RowOf(*surface, y), bitmap.width * kPixelBytes);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, kJpegQuality); });
}

Color Bitmap::GetPixel(int x, int y) const {
    if (!Holds(*this, x, y)) return {0, 0, 0, 0};
    const uint8_t* pixel = &pixels[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (!Holds(*this, x, y)) return;
    std::ranges::copy(PackColor(color.ToVector()), &pixels[OffsetOf(*this, x, y)]);
}

Bitmap Bitmap::Crop(int x, int y, int cropWidth, int cropHeight) const {
    Bitmap part = Blank(cropWidth, cropHeight);
    part.Paste(*this, -x, -y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::memcpy(&pixels[OffsetOf(*this, left, row)], &source.pixels[OffsetOf(source, left - x, row - y)],
                    (right - left) * kPixelBytes);
    }
}

}  // namespace Engine
