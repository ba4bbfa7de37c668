#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Base {

// A 32-bit hash over the UTF-16 code units of a UTF-8 text, up to its first NUL. Save files are named by it, so it
// must never change.
int32_t StringHash(std::string_view text);

// The MD5 digest as 32 lower-case hexadecimal digits. It tells versions of a file apart; it proves nothing.
std::string Md5Hex(std::string_view data);
std::string Md5Hex(std::span<const uint8_t> data);

}  // namespace Base
