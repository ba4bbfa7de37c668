#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// AES-128 in CBC mode with PKCS#7 padding. Data, key and vector are any bytes, held in strings. A key or vector
// that isn't kAesBlockSize long throws std::invalid_argument.
namespace Base {

inline constexpr size_t kAesBlockSize = 16;

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);

// Gives nothing when the length or the padding is wrong, which is how a wrong key usually shows.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace Base
