#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Font;

struct TextFormat {
    Font* font = nullptr;
    float size = 28;
    float lineHeight = 1.25f;  // As a share of the size.
    float spacing = 0;         // Added between letters, as a share of the size.
    Vector2 align{0.5f};
    bool wrap = false;
    bool shrink = true;
};

// Text broken into lines and placed in a rectangle. A line is centred on its capitals, so that labels sit in the
// middle of their buttons whatever the font's own margins.
struct TextLayout {
    struct Glyph {
        Font* font;
        unsigned index;
        Vector2 origin;  // On the baseline.
    };

    // Lines break at line feeds and, when wrapping, at spaces, around Chinese characters, and inside a word that is
    // wider than the rectangle. Bytes that aren't UTF-8 show as the replacement character.
    static TextLayout Make(std::string_view text, const TextFormat& format, const Rect& rect);

    std::vector<Glyph> glyphs;
    float fontSize = 0;  // After shrinking.
    int lineCount = 0;
    Vector2 size{0};
    Vector2 end{0};  // Where the next glyph would go.
};

}  // namespace Engine
