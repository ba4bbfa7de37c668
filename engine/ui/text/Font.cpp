/*
 * Reads a font through FreeType and answers in shares of the font size, by dividing unscaled font
 * units by the units per em. Find maps a character to a glyph, its advance and the font that holds
 * it, and remembers the answer. Render draws such a glyph at a given pixel size, and must be asked
 * of the font that Find named.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

constexpr float kSubpixels = 64;  // FreeType's fixed point.

int g_LastId = 0;

// Given the bytes themselves, FreeType would point into them and trust what it checked once. Through a stream of its
// own it copies what it reads. A count of 0 asks only whether the offset can be reached.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    const std::string_view file(static_cast<const char*>(stream->descriptor.pointer), stream->size);
    // For a seek, FreeType takes any result but 0 as an error.
    if (count == 0) return offset <= file.size() ? 0 : 1;
    // The copy stops at the end of the file: 8 bytes asked for at offset 96 of 100 return 4, which
    // FreeType sees as a short read. The offset is checked first because copy throws when it lies
    // past the end.
    return offset < file.size() ? file.copy(reinterpret_cast<char*>(buffer), count, offset) : 0;
}

}  // namespace

Font::Font(std::string_view file, std::shared_ptr<const void> holder)
    : m_Holder(std::move(holder)), m_Stream(std::make_unique<FT_StreamRec>()), m_Id(++g_LastId) {
    if (FT_Init_FreeType(&m_Library) != 0) throw std::runtime_error("FreeType can't start");
    m_Stream->size = file.size();
    m_Stream->descriptor.pointer = const_cast<char*>(file.data());
    m_Stream->read = ReadFont;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = m_Stream.get();
    if (FT_Open_Face(m_Library, &source, 0, &m_Face) != 0 || !FT_IS_SCALABLE(m_Face)) {
        // The destructor doesn't run when a constructor throws, so the library is released here,
        // along with any face it opened.
        FT_Done_FreeType(m_Library);
        throw std::runtime_error("Not a scalable font");
    }
    // The top of the "H" gives the height of capitals: 1434 units of 2048 make 0.7. A font without
    // an "H" keeps the default.
    if (FT_Get_Char_Index(m_Face, 'H') != 0 && FT_Load_Char(m_Face, 'H', FT_LOAD_NO_SCALE) == 0) {
        m_CapHeight = static_cast<float>(m_Face->glyph->metrics.horiBearingY) / m_Face->units_per_EM;
    }
}

// This closes the face too, which may still use the stream. The members that hold the stream and
// the bytes are destroyed only afterwards.
Font::~Font() { FT_Done_FreeType(m_Library); }

std::shared_ptr<Font> Font::GetDefault() {
    auto font = Assets::Find<Font>(kDefaultName);
    if (!font) throw std::runtime_error("The package has no default font");
    return font;
}

const Font::Character& Font::Find(char32_t code) {
    // References into an unordered_map survive its growth, so callers may keep the result while
    // later characters are added.
    if (const auto known = m_Characters.find(code); known != m_Characters.end()) return known->second;

    const unsigned glyph = FT_Get_Char_Index(m_Face, code);
    // Glyph 0 means that the font lacks the character. The name check keeps the fallback from
    // looking in itself.
    if (glyph == 0 && GetName() != kFallbackName) {
        // It is large and seldom needed, so it is loaded only now.
        if (!m_Fallback) m_Fallback = Assets::Find<Font>(kFallbackName);
        if (m_Fallback && m_Fallback->Find(code).glyph != 0) return m_Characters[code] = m_Fallback->Find(code);
    }
    const bool loaded = FT_Load_Glyph(m_Face, glyph, FT_LOAD_NO_SCALE) == 0;
    const float advance = loaded ? static_cast<float>(m_Face->glyph->metrics.horiAdvance) / m_Face->units_per_EM : 0;
    return m_Characters[code] = {this, glyph, advance};
}

float Font::GetKerning(unsigned leftGlyph, unsigned rightGlyph) const {
    FT_Vector kerning{};
    // Stays zero if FreeType fails.
    FT_Get_Kerning(m_Face, leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / m_Face->units_per_EM;
}

Font::Picture Font::Render(unsigned glyph, int pixelSize, float growth) const {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(m_Face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(m_Face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_Face->glyph, &shape) != 0) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; growth > 0 && FT_Stroker_New(m_Library, &stroker) == 0) {
        // The radius is in 64ths of a pixel, so a growth of 1.5 becomes 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(growth * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    Picture picture;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const int width = static_cast<int>(rendered.bitmap.width), height = static_cast<int>(rendered.bitmap.rows);
        // FreeType gives the top row's height above the baseline: a top of 20 with 25 rows puts
        // the bottom at -5.
        picture = {rendered.left, rendered.top - height, width, height};
        for (int row = height - 1; row >= 0; --row) {
            const unsigned char* start = rendered.bitmap.buffer + row * rendered.bitmap.pitch;
            picture.coverage.insert(picture.coverage.end(), start, start + width);
        }
    }
    FT_Done_Glyph(shape);
    return picture;
}

}  // namespace Engine
