#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 with "=" padding. The data is any bytes, held in a string.
namespace Base {

// Writes one line, however long.
std::string Base64Encode(std::string_view data);

// Skips white space. Any other stray character, or wrong padding, gives nothing.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Base
