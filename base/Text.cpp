/*
 * Splits, joins, trims and escapes text byte by byte, keeping no state between calls. The two case
 * mappers serve the case conversions, the comparison and the test for unreserved characters.
 * Replacement is a split at the old text followed by a join with the new, so it inherits how Split
 * treats empty pieces and separators.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>

namespace Base {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

bool IsUnreserved(char c) {
    // Only ASCII letters differ between their two cases, so the first test covers both letter
    // ranges.
    return Lower(c) != Upper(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Each pass cuts off the piece before a separator: "a,,b" yields "a" and "", leaving "b" for
    // the push after the loop.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view TrimView(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Empty or all white space: first is npos, and the substr below would throw.
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // char may be signed, and a negative value would index outside kDigits. Byte 0xC3 gives
        // "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            result += c;
        } else {
            result += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // from_chars stops at the first character that isn't a digit, so "%4G" ends one short of
        // digits + 2 and its '%' is copied alone.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace Base
