/*
 * Fills the places of a format string with its arguments. FormatList copies the text and hands
 * what stands between two braces to Fill, which picks the argument, prints it through
 * FormatArg::ToString and Print, and pads it. Apart from hexadecimal, a finite number becomes a
 * Decimal, whose digits Fixed rounds and lays out. A step that can't read its input answers
 * nothing: after an unknown specifier the value is printed plainly, and a malformed place stays in
 * the text.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Base {
namespace {

// A real is cut to this many significant digits before it is rounded to places, which drops the
// binary noise: 2.675f is held as 2.67499995, and seven digits make it 2.675000.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostPlaces = 99;

// The whole text must be the number: empty text, a leading space or plus, trailing characters and
// overflow give nothing. A minus is accepted, so callers check or clamp the range.
std::optional<int> ReadCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number as decimal digits, so that rounding sees the digits a person would: 0.125f and 2.675f both round up.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;  // How many of the digits stand before the decimal point; it may lie outside them.

    static Decimal FromInteger(const std::string& text) {
        const bool negative = text.front() == '-';
        std::string digits = text.substr(negative ? 1 : 0);
        return {negative, digits, static_cast<int>(digits.size())};
    }

    // Splits the scientific form: 1234.5 at seven digits prints as "1.234500e+03", which gives the
    // digits 1234500 and the point 3 + 1 = 4. Erasing the character at 1 removes the decimal
    // point, so `significant` must be at least 2.
    static Decimal FromReal(double value, int significant) {
        std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t mark = text.find('e');
        const int exponent = std::stoi(text.substr(mark + 1));
        return {value < 0, text.substr(0, mark).erase(1, 1), exponent + 1};
    }

    // Rounds on the text. For 0.125 to two places, the digits 1250000 with point 0 become
    // "001250000"; `whole` is 2 and `kept` is 4, the character there is 5, so "0012" turns into
    // "0013" and the result is "0.13".
    std::string Fixed(int leastWhole, int leastPlaces, int mostPlaces, bool grouped) const {
        std::string text = std::string(std::max(0, 1 - point) + 1, '0') + digits;
        const int whole = std::max(point, 1) + 1;
        const std::size_t kept = whole + mostPlaces;
        text.resize(std::max(text.size(), kept + 1), '0');
        bool carry = text[kept] >= '5';
        text.resize(kept);
        // The extra zero in front stops the carry before it runs off the text: 9.99 to one place
        // goes from "099" to "100", which reads 10.0.
        for (auto digit = text.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        // Learnt after rounding, so that -0.001 to two places gives "0.00" without a minus.
        const bool isZero = text.find_first_not_of('0') == std::string::npos;

        std::string fraction = text.substr(whole);
        while (std::ssize(fraction) > leastPlaces && fraction.back() == '0') fraction.pop_back();
        text.resize(whole);
        text.erase(0, text.find_first_not_of('0'));
        text.insert(0, std::max<std::ptrdiff_t>(0, leastWhole - std::ssize(text)), '0');
        if (grouped) {
            for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
        }
        return (negative && !isZero ? "-" : "") + text + (fraction.empty() ? "" : "." + fraction);
    }
};

std::string Picture(const Decimal& number, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(point);
    const auto count = [](std::string_view text, char mark) {
        return static_cast<int>(std::ranges::count(text, mark));
    };
    // For "#,##0.##" this asks for at least one whole digit, no to two places, and grouping, so
    // 1234.5 gives "1,234.5". A "#" before the point changes nothing.
    return number.Fixed(count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
                        count(whole, ',') > 0);
}

std::optional<std::string> Specified(Decimal number, std::string_view specifier) {
    if (specifier.empty()) return std::nullopt;
    if (specifier.find_first_not_of("0#.,") == std::string_view::npos) return Picture(number, specifier);
    const std::optional<int> count = ReadCount(specifier.substr(1));
    // A missing or unreadable count means two places, and a negative one means none.
    const int places = std::clamp(count.value_or(2), 0, kMostPlaces);
    // Clearing this bit turns an ASCII lower-case letter into its capital, so "f2" works as "F2".
    switch (specifier.front() & ~0x20) {
        case 'D': return number.Fixed(count ? std::max(places, 1) : 1, 0, 0, false);
        case 'F': return number.Fixed(1, places, places, false);
        case 'N': return number.Fixed(1, places, places, true);
        // Moving the point multiplies by 100 without any floating-point error.
        case 'P': number.point += 2; return number.Fixed(1, places, places, true) + "%";
        default: return std::nullopt;
    }
}

template <class T>
std::string Print(const T& value, std::string_view specifier) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Text and booleans return before the specifier is looked at. The boolean branch must come
        // before the integral one, since bool is an integral type too.
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        if (specifier.starts_with('X') || specifier.starts_with('x')) {
            const int width = std::clamp(ReadCount(specifier.substr(1)).value_or(1), 1, kMostPlaces);
            return specifier.front() == 'X' ? fmt::format("{:0{}X}", value, width)
                                            : fmt::format("{:0{}x}", value, width);
        }
        const std::string plain = std::to_string(value);
        return Specified(Decimal::FromInteger(plain), specifier).value_or(plain);
    } else {
        // These must leave before FromReal, which would find no exponent in their text and make
        // stoi throw.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
        const int significant = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
        if (auto text = Specified(Decimal::FromReal(value, significant), specifier)) return *text;
        return value == 0 ? "0" : fmt::format("{:.{}G}", static_cast<double>(value), significant);
    }
}

// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArg> args) {
    // In "0,-5:F1" the index is 0, the width -5 and the specifier "F1", so 2.5 gives "2.5" and two
    // spaces. The comma is sought only before the colon, since a picture may hold commas of its
    // own.
    const std::size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ReadCount(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ReadCount(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

    const std::string text = args[*index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
    // Clamped before the sign is dropped, because the absolute value of the lowest int doesn't fit
    // in an int.
    const int columns = std::abs(std::clamp(*width, -kMostPlaces, kMostPlaces));
    const std::string padding(std::max<std::ptrdiff_t>(0, columns - std::ssize(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view specifier) const {
    return std::visit([specifier](const auto& value) { return Print(value, specifier); }, m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if ((character == '{' || character == '}') && at + 1 < format.size() && format[at + 1] == character) {
            ++at;
        } else if (const std::size_t end = character == '{' ? format.find('}', at) : format.npos; end != format.npos) {
            // When the place can't be filled, only its opening brace is copied and the scan goes
            // on right behind it, so "{x{0}" with the argument "a" gives "{xa".
            if (const auto text = Fill(format.substr(at + 1, end - at - 1), args)) {
                result += *text;
                at = end;
                continue;
            }
        }
        result += character;
    }
    return result;
}

}  // namespace Base
