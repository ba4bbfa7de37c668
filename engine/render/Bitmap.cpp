/*
 * Converts between picture files and RGBA pixels stored bottom row first, and copies pixels
 * between bitmaps. There are two ways in: ReadPngRows hands over rows straight from libpng without
 * holding the whole picture, while Decode reads PNG or JPEG through SDL_image. Encoding also uses
 * SDL_image, which is loaded on first use. Files store the top row first, so each path flips the
 * rows. Unreadable pictures are reported through return values, but failed encoding and a library
 * that can't be loaded throw.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <stdexcept>

#include "base/SharedLibrary.h"

namespace Engine {
namespace {

constexpr size_t kPixelBytes = 4;
constexpr int kJpegQuality = 90;

// The SDL_image functions that pictures use, found when one is first needed. The library brings the readers of
// several formats with it, and a start that unpacks only its own PNG files through libpng needs none of them.
struct ImageLibrary {
    decltype(&IMG_isPNG) isPng;
    decltype(&IMG_isJPG) isJpeg;
    decltype(&IMG_Load_RW) load;
    decltype(&IMG_SavePNG_RW) savePng;
    decltype(&IMG_SaveJPG_RW) saveJpeg;
};

ImageLibrary LoadImageLibrary() {
    const Base::SharedLibrary library("libSDL2_image-2.0.so.0", "SDL_image");
    ImageLibrary image{};
    library.Find("IMG_isPNG", image.isPng);
    library.Find("IMG_isJPG", image.isJpeg);
    library.Find("IMG_Load_RW", image.load);
    library.Find("IMG_SavePNG_RW", image.savePng);
    library.Find("IMG_SaveJPG_RW", image.saveJpeg);
    return image;
}

// Loads it on the first call, from any thread, and keeps it to the end. Throws std::runtime_error if it can't be
// loaded; a later call tries again.
const ImageLibrary& Image() {
    // A static local is initialized once even if threads race here, and stays uninitialized if the
    // loader throws, which is what allows another try.
    static const ImageLibrary library = LoadImageLibrary();
    return library;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface is fine: the deleter isn't run for it, and callers test the result.
Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    // Widened before multiplying, so that large pictures don't overflow int. At width 10, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The range isn't checked here.
    return (static_cast<size_t>(y) * bitmap.width + x) * kPixelBytes;
}

bool Holds(const Bitmap& bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height; }

// Files run from the top down.
uint8_t* RowOf(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, row 0 is the last one stored. The pitch may exceed the pixel bytes
    // of a row, so rows have to be copied one by one.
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
    // A stream that appends to the string. It has no close function, so the save calls must be
    // told not to close it.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes; a smaller number would count as a
        // failure.
        return count;
    };
    if (save(surface.get(), &sink) != 0) throw std::runtime_error(SDL_GetError());
    return file;
}

struct PngSource {
    std::string_view file;
    size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Subtracting can't wrap, as `at` never passes the size. png_error doesn't return, so the copy
    // below is reached only with enough bytes left.
    if (count > source->file.size() - source->at) png_error(png, "The picture is cut short");
    std::memcpy(out, source->file.data() + source->at, count);
    source->at += count;
}

// A damaged picture is the caller's to report.
[[noreturn]] void StopPng(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng reports an error by jumping back here, past anything in between: nothing in this frame may need destroying.
bool ReadPngRowsInto(png_structp png, png_infop info, int width, int height, uint8_t* row,
                     const Bitmap::RowTaker& take) {
    // Returns 0 when first set, and nonzero when StopPng jumps back. The caller owns the row
    // buffer and the libpng structures, and frees them either way.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // The caller has fixed the size in advance, so another size is refused. An interlaced picture
    // comes in several passes and couldn't be handed over row by row.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        return false;
    }
    // Together these bring each PNG colour type to 8-bit RGBA: palettes, low bit depths and
    // transparency keys are expanded, 16 bits cut to 8, grey spread to three channels, and opaque
    // alpha added where there is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
    // png_read_row writes this many bytes, so any other count wouldn't match the buffer. It
    // reflects the conversions only after png_read_update_info.
    if (png_get_rowbytes(png, info) != rowBytes) return false;
    // The file's first row is the bitmap's highest: a height of 3 gives y = 2, 1, 0. If a later
    // row is damaged, the earlier ones have already been taken.
    for (int y = height - 1; y >= 0; --y) {
        png_read_row(png, row, nullptr);
        take(y, std::span(row, rowBytes));
    }
    return true;
}

}  // namespace

bool Bitmap::ReadPngRows(std::string_view file, int width, int height, const RowTaker& take) {
    if (width <= 0 || height <= 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopPng, IgnorePngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{file};
    png_set_read_fn(png, &source, ReadPngBytes);
    // Allocated here and not in ReadPngRowsInto, since a jump out of libpng would skip its
    // destructor there.
    std::vector<uint8_t> row(static_cast<size_t>(width) * kPixelBytes);
    const bool isRead = info && ReadPngRowsInto(png, info, width, height, row.data(), take);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return isRead;
}

Bitmap Bitmap::Blank(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // The bytes start at zero, so the picture is transparent black.
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kPixelBytes)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!source) return std::nullopt;
    // Set up before Image(), so that the stream is closed even if loading the library throws.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> closing(source, SDL_RWclose);
    const ImageLibrary& image = Image();
    // The checks put the stream back where it was, so loading starts at the beginning. The 0
    // leaves closing to the guard above.
    Surface surface = Own(image.isPng(source) || image.isJpeg(source) ? image.load(source, 0) : nullptr);
    // The row copies below assume four bytes per pixel in RGBA order. The old surface is freed
    // only once the converted one exists.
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
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return Image().savePng(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg() const {
    return Encode(
        *this, [](SDL_Surface* surface, SDL_RWops* sink) { return Image().saveJpeg(surface, sink, 0, kJpegQuality); });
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
    // Cropping at (2, 1) pastes at (-2, -1), so source pixel (2, 1) lands on (0, 0). Whatever lies
    // outside the source stays blank.
    part.Paste(*this, -x, -y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Clips to both pictures: a source 5 wide pasted at x = -2 into a width of 10 fills columns 0
    // to 2 from source columns 2 to 4.
    const int left = std::max(x, 0), right = std::min(x + source.width, width);
    // Without this, a negative width would become a huge byte count in memcpy.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::memcpy(&pixels[OffsetOf(*this, left, row)], &source.pixels[OffsetOf(source, left - x, row - y)],
                    (right - left) * kPixelBytes);
    }
}

}  // namespace Engine
