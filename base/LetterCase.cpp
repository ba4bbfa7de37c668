/*
 * Changes letter case in two steps: a text first goes through ToUpper or ToLower, then
 * ChangeBeyondAscii rewrites its two-byte characters in place by the table kCapitals. Capitals and
 * small letters there all take two bytes, so this second step never changes the length.
 */
#include "base/LetterCase.h"

#include "base/Text.h"

namespace Base {
namespace {

// Every `step`th character from `first` to `last` is a capital, whose small letter lies `offset` further on.
struct Capitals {
    int first;
    int last;
    // 2 where capitals and small letters alternate, as in 'Ā', 'ā', 'Ă', 'ă'.
    int step;
    int offset;
};

// All of these, small letters included, take two bytes.
constexpr Capitals kCapitals[] = {
    {u'À', u'Ö', 1, 32}, {u'Ø', u'Þ', 1, 32}, {u'Ā', u'Į', 2, 1},           {u'Ĳ', u'Ķ', 2, 1},
    {u'Ĺ', u'Ň', 2, 1},  {u'Ŋ', u'Ŷ', 2, 1},  {u'Ÿ', u'Ÿ', 1, u'ÿ' - u'Ÿ'}, {u'Ź', u'Ž', 2, 1},
    {u'Ș', u'Ț', 2, 1},  {u'Ά', u'Ά', 1, 38}, {u'Έ', u'Ί', 1, 37},          {u'Ό', u'Ό', 1, 64},
    {u'Ύ', u'Ώ', 1, 63}, {u'Α', u'Ρ', 1, 32}, {u'Σ', u'Ϋ', 1, 32},          {u'Σ', u'Σ', 1, u'ς' - u'Σ'},
    {u'Ѐ', u'Џ', 1, 80}, {u'А', u'Я', 1, 32}, {u'Ґ', u'Ґ', 1, 1},
};

int ChangeCase(int character, bool toUpper) {
    // The first row that fits wins, so 'Σ' is lowered to 'σ' by the row with offset 32. The later
    // row for 'Σ' alone serves to raise the final 'ς'.
    for (const Capitals& range : kCapitals) {
        // To raise 'é' (0xE9), 32 is taken off, and 0xC9 lies between 'À' and 'Ö'. To lower 'ā'
        // (0x101) finds nothing: it is 1 past 'Ā', which the step of 2 rules out.
        const int capital = toUpper ? character - range.offset : character;
        if (capital >= range.first && capital <= range.last && (capital - range.first) % range.step == 0) {
            return toUpper ? capital : capital + range.offset;
        }
    }
    return character;
}

bool StartsWithTwoByteCharacter(std::string_view text) {
    return text.size() >= 2 && (text[0] & 0xE0) == 0xC0 && (text[1] & 0xC0) == 0x80;
}

std::string ChangeBeyondAscii(std::string text, bool toUpper) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The second byte of a character just changed is visited too, but it can't pass as a first
        // byte, so nothing is changed twice.
        if (!StartsWithTwoByteCharacter(std::string_view(text).substr(i))) continue;
        const int changed = ChangeCase((text[i] & 0x1F) << 6 | (text[i + 1] & 0x3F), toUpper);
        text[i] = static_cast<char>(0xC0 | changed >> 6);
        text[i + 1] = static_cast<char>(0x80 | (changed & 0x3F));
    }
    return text;
}

}  // namespace

std::string ToUpperLetters(std::string_view text) { return ChangeBeyondAscii(ToUpper(text), true); }

std::string ToLowerLetters(std::string_view text) { return ChangeBeyondAscii(ToLower(text), false); }

std::string Capitalize(std::string_view text) {
    const std::string_view first = text.substr(0, StartsWithTwoByteCharacter(text) ? 2 : 1);
    return ToUpperLetters(first).append(text.substr(first.size()));
}

}  // namespace Base
