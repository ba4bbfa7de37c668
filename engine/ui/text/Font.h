#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace Engine {

// A TrueType or OpenType face. Measures are shares of the font size, and are the same at every size.
class Font final : public Asset {
public:
    static constexpr std::string_view kKind = "font";
    // What text without a font is set in, and what supplies the characters that a font lacks.
    static constexpr std::string_view kDefaultName = "font_text";
    static constexpr std::string_view kFallbackName = "font_fallback";

    // Reads the file where it lies, for as long as it lives, and keeps `holder`, which keeps it alive. What it keeps of
    // the file's tables is copied out as it reads them, so bytes that change under it later (a package changed while
    // the game runs) make its glyphs fail, never what it has already checked. Throws std::runtime_error when the bytes
    // are no font.
    Font(std::string_view file, std::shared_ptr<const void> holder);
    ~Font() override;

    // Throws std::runtime_error when the package has none.
    static std::shared_ptr<Font> GetDefault();

    struct Character {
        Font* font;  // This one or its fallback, which it keeps alive.
        unsigned glyph;
        float advance;
    };
    const Character& Find(char32_t code);
    float GetKerning(unsigned leftGlyph, unsigned rightGlyph) const;
    float GetCapHeight() const { return m_CapHeight; }
    // Never reused, unlike its address.
    int GetId() const { return m_Id; }

    // One byte of coverage a pixel, in rows from the bottom up. `left` and `bottom` lead from the glyph's origin.
    struct Picture {
        int left = 0, bottom = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };
    // The glyph at that many pixels to the size, grown by `growth` pixels on all sides.
    Picture Render(unsigned glyph, int pixelSize, float growth) const;

private:
    std::shared_ptr<const void> m_Holder;
    std::unique_ptr<FT_StreamRec_> m_Stream;
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
    int m_Id;
    float m_CapHeight = 0.7f;
    std::unordered_map<char32_t, Character> m_Characters;
    std::shared_ptr<Font> m_Fallback;
};

}  // namespace Engine
