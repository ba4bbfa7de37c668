#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers read from the whole of a text, the same in every locale. White space around the number and one sign are
// allowed. Anything left over, or a value that doesn't fit the type, gives nothing.
namespace Base {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

// These take a decimal point and an exponent, but no separators, infinities or NaNs.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The word "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Base
