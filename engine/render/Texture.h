#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace Engine {

// Smooth blends neighbouring pixels; Mipmapped also stays smooth when drawn at less than half its size.
enum class TextureFilter { Nearest, Smooth, Mipmapped };
enum class TextureWrap { Clamp, Repeat };
// A mipmapped texture has its levels from 0 to this one and no coarser: atlases leave a margin round each sprite that
// only lasts for so many halvings.
constexpr int kLastMipLevel = 2;

// A picture to draw with; (0, 0) is its bottom left. It keeps its pixels in memory and reaches the GPU when it is
// first drawn, so it can be made and changed without a graphics context.
class Texture : public Asset {
public:
    // Packed as a PNG file.
    static constexpr std::string_view kKind = "texture";

    // Fully transparent.
    Texture(int width, int height) : m_Width(width), m_Height(height) {}
    explicit Texture(Bitmap bitmap);
    // Painted by the function whenever its pixels are needed, and not kept: for a picture that the engine makes
    // itself, which would otherwise stay in memory beside the GPU's copy. `paint` gives a bitmap of that size.
    Texture(int width, int height, std::function<Bitmap()> paint)
        : m_Width(width), m_Height(height), m_Paint(std::move(paint)) {}

    // From the bytes of a PNG or JPEG file. Null for anything else.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    // The same for a PNG file of our own, which is unpacked only when its pixels are needed. Until then the texture
    // reads the file where it lies, and keeps `holder`, which keeps it alive. Throws if it isn't one.
    static std::shared_ptr<Texture> FromPackedPng(std::string_view file, std::shared_ptr<const void> holder);
    // Unpacks such a file now, on any thread, for the texture that FromPackedPng makes later of the same bytes: the
    // pictures of the first frame are unpacked while the display is reached. That texture hands these pixels to the GPU
    // and then lets them go, as it stays packed. A damaged file is left to be found when it is drawn.
    static void UnpackAhead(std::string_view file);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    Vector2 GetSize() const { return {m_Width, m_Height}; }

    const Bitmap& GetBitmap() const;
    // The same pixels, for a caller that needs them once: a packed picture stays packed.
    Bitmap CopyBitmap() const;
    // Hands a copy of each row to the caller, from the top down, without copying the whole picture: a packed one is
    // unpacked as it goes and stays packed. False if there are no pixels yet, or a packed picture can't be read so;
    // CopyBitmap then serves.
    bool ReadRows(const Bitmap::RowTaker& take) const;
    // Of a white picture kept as its alphas alone (see IsWhite): those, row by row from the bottom, up to the highest
    // row that was changed; the rows above it are transparent. Empty for any other.
    std::span<const uint8_t> GetAlphas() const { return m_Alphas; }
    // Replaces the pixels and the size.
    void SetBitmap(Bitmap bitmap);
    // Replaces the part whose bottom left corner is at (x, y).
    void Update(int x, int y, const Bitmap& part);
    // The rows, from the bottom, that the updates since the texture had that version changed: from the first to just
    // before the second, or none. Known over the last few updates, and nothing for an older version or a replacement.
    std::optional<std::pair<int, int>> GetRowsChangedSince(uint32_t version) const;

    TextureFilter GetFilter() const { return m_Filter; }
    void SetFilter(TextureFilter filter) { m_Filter = filter; }
    TextureWrap GetWrap() const { return m_Wrap; }
    void SetWrap(TextureWrap wrap) { m_Wrap = wrap; }
    // A white picture, such as a page of glyphs, varies only in its alpha; the GPU then keeps a quarter of the bytes,
    // and so does memory for one that is made blank and changed only through Update. Any colour in it is drawn as
    // white.
    bool IsWhite() const { return m_IsWhite; }
    void SetWhite(bool isWhite) { m_IsWhite = isWhite; }
    // Of a page of sprites: the fewest of its pixels that any of them spreads over a canvas unit. It tells how much of
    // its detail a screen can show (see Device::ChooseFirstLevel); 0, as for any other texture, says that all of it.
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { m_PixelsPerUnit = pixels; }

    // Changes whenever the pixels do.
    uint32_t GetVersion() const { return m_Version; }

private:
    int m_Width;
    int m_Height;
    // With the packed file still held, it was unpacked ahead, and goes once it is read.
    mutable Bitmap m_Bitmap;
    // Instead of the bitmap, for a white picture changed only through Update: row by row from the bottom, like it, and
    // only up to the highest row changed. A page of glyphs fills from the bottom, and most of it is still empty.
    mutable std::vector<uint8_t> m_Alphas;
    mutable std::string_view m_PackedFile;
    mutable std::shared_ptr<const void> m_PackedHolder;
    mutable std::function<Bitmap()> m_Paint;
    TextureFilter m_Filter = TextureFilter::Smooth;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    bool m_IsWhite = false;
    float m_PixelsPerUnit = 0;
    uint32_t m_Version = 1;
    // The rows that each of the latest updates changed, the oldest first, with the version it made.
    struct Change {
        uint32_t version;
        int firstRow, endRow;
    };
    std::vector<Change> m_Changes;
};

// A texture that a camera draws into. Its picture lives on the GPU: get it with ReadPixels, not GetBitmap.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}
};

}  // namespace Engine
