/*
 * Turns UTF-8 into letters with a font and an advance, breaks them into lines, and places a glyph
 * for each letter that isn't a space. Advances are shares of the font size, so the text is shaped
 * once, and shrinking only repeats the line breaking with more room. The fonts are held by plain
 * pointers and must outlive the layout.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"\u3001\u3002\uFF01\uFF09\uFF0C\uFF1A\uFF1B\uFF1F";

constexpr float kLeastShrink = 0.4f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f;  // Text that was measured for a rectangle must not be found too large for it.

// Measures are shares of the font size.
struct Letter {
    char32_t code;
    Font* font;
    unsigned glyph;
    float advance;
};

struct Line {
    std::size_t begin, end;
    float width;
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE4 has three, so its low four bits start the code and
    // two more bytes follow, as in E4 B8 AD for U+4E2D.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left for the next call, so E4 41 gives a replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Letter> Shape(std::string_view text, Font& font, float spacing) {
    std::vector<Letter> letters;
    while (!text.empty()) {
        char32_t code = TakeCharacter(text);
        if (code == '\t') code = ' ';
        // The line feed is kept without a font, as a mark for BreakLines; the next line skips its
        // lookup and drops other control characters.
        if (code == '\n') letters.push_back({code, nullptr, 0, 0});
        if (code < ' ') continue;
        const Font::Character& found = font.Find(code);
        // Glyph numbers mean something only within one font, so pairs are adjusted only there. The
        // change goes on the left letter's advance.
        if (!letters.empty() && letters.back().font == found.font) {
            letters.back().advance += found.font->GetKerning(letters.back().glyph, found.glyph) + spacing;
        }
        letters.push_back({code, found.font, found.glyph, found.advance});
    }
    return letters;
}

bool MayBreakBetween(char32_t left, char32_t right) {
    if (right == ' ' || kNeverStartsLine.find(right) != kNeverStartsLine.npos) return false;
    return left == ' ' || left >= kFirstIdeograph || right >= kFirstIdeograph;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, float room) {
    std::vector<Line> lines;
    for (std::size_t begin = 0;;) {
        std::size_t end = begin, lastBreak = begin;
        bool wrapped = false;
        for (float width = 0; end < letters.size() && letters[end].code != '\n'; ++end) {
            if (end > begin && MayBreakBetween(letters[end - 1].code, letters[end].code)) lastBreak = end;
            width += letters[end].advance;
            // Spaces may hang over the edge. A line takes at least one letter, however narrow the
            // room, or the loop would never advance.
            wrapped = width > room && end > begin && letters[end].code != ' ';
            if (wrapped) break;
        }
        // Goes back to the last allowed break; without one, the word is cut here. With advances of
        // 0.5 and room for 2, "ab cd" overflows at "d", returns to "c", and leaves "ab" with a
        // width of 1 once its space is trimmed.
        if (wrapped && lastBreak > begin) end = lastBreak;

        Line line{begin, end, 0};
        while (wrapped && line.end > begin && letters[line.end - 1].code == ' ') --line.end;
        for (std::size_t i = begin; i < line.end; ++i) line.width += letters[i].advance;
        lines.push_back(line);
        // Checked after adding a line, so empty text still gives one line, which the maximum in
        // Make needs, and a final line feed gives an empty last one.
        if (end == letters.size()) return lines;
        begin = wrapped ? end : end + 1;
    }
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format, const Rect& rect) {
    const std::vector<Letter> letters = Shape(text, *format.font, format.spacing);
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    // A side of zero or less sets no limit.
    const Vector2 room(rect.width > 0 ? rect.width + kSlack : kEndless,
                       rect.height > 0 ? rect.height + kSlack : kEndless);

    TextLayout layout{.fontSize = format.size};
    std::vector<Line> lines;
    for (;; layout.fontSize *= kShrinkStep) {
        lines = BreakLines(letters, format.wrap ? room.x / layout.fontSize : kEndless);
        layout.lineCount = static_cast<int>(lines.size());
        layout.size = layout.fontSize * Vector2(std::ranges::max(lines, {}, &Line::width).width,
                                                1 + format.lineHeight * static_cast<float>(layout.lineCount - 1));
        const bool fits = layout.size.x <= room.x && layout.size.y <= room.y;
        // From size 28 the floor is 11.2, reached after at most 18 steps at about 11.1, whether or
        // not the text fits by then.
        if (fits || !format.shrink || layout.fontSize <= format.size * kLeastShrink) break;
    }

    const float top = rect.y + layout.size.y + (rect.height - layout.size.y) * format.align.y;
    // With capitals of 0.7, the baseline lies 0.85 of the size below the top, leaving 0.15 above
    // the capitals and 0.15 below the baseline.
    float baseline = top - layout.fontSize * (1 + format.font->GetCapHeight()) / 2;
    for (const Line& line : lines) {
        layout.end = {rect.x + (rect.width - line.width * layout.fontSize) * format.align.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Spaces only move the end on.
            if (letters[i].code != ' ') layout.glyphs.push_back({letters[i].font, letters[i].glyph, layout.end});
            layout.end.x += letters[i].advance * layout.fontSize;
        }
        baseline -= format.lineHeight * layout.fontSize;
    }
    return layout;
}

}  // namespace Engine
