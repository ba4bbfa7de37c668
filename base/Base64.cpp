/*
 * Converts between bytes and Base64 by shifting input through a 32-bit accumulator, where bits
 * counts those not yet written out. Bits pushed off the top have already been used.
 */
#include "base/Base64.h"

#include <cstdint>

namespace Base {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encode(std::string_view data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    uint32_t pending = 0;
    int bits = 0;
    for (const char byte : data) {
        pending = pending << 8 | static_cast<uint8_t>(byte);
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
    }
    // One byte left over has given one digit and keeps 2 bits, which move up by 4 to make a second
    // digit; two '=' then fill the group.
    if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string data;
    uint32_t pending = 0;
    int bits = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t value = kAlphabet.find(c);
        if (value == kAlphabet.npos || padding > 0) return std::nullopt;
        ++digits;
        pending = pending << 6 | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            data += static_cast<char>(pending >> bits);
        }
    }
    // "QQ==" has 2 digits and 2 paddings and gives one byte; the 4 bits left over are dropped.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return data;
}

}  // namespace Base
