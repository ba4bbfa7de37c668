#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Letter case and white space mean those of ASCII, whatever the locale.
namespace Base {

// Keeps empty pieces, so there is always at least one. An empty separator splits nowhere.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

// The text without white space at either end.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// Replaces every occurrence, left to right, without searching the replacements. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Escapes all but letters, digits and "-._~", so that the result can be one segment or one value of a URL.
std::string PercentEncode(std::string_view text);
// A '%' that two hexadecimal digits don't follow stays as it is, and so does '+'.
std::string PercentDecode(std::string_view text);

}  // namespace Base
