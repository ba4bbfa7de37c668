#include "base/Hash.h"

#include <fmt/core.h>
// The digest alone: the envelope functions would first set up every algorithm that the library provides, which
// brings in megabytes of it. The library keeps this function, only marked as superseded.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace Base {
namespace {

// Takes one character off the front of a non-empty text. A byte that begins no sequence stands for itself.
uint32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) length = 1;
    uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i) point = point << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return point;
}

}  // namespace

int32_t StringHash(std::string_view text) {
    constexpr uint32_t kSeed = 5381;
    constexpr uint32_t kOddLaneFactor = 1566083941;
    constexpr uint32_t kFirstPaired = 0x10000;

    uint32_t lanes[2] = {kSeed, kSeed};
    size_t count = 0;
    const auto mix = [&](uint32_t unit) {
        uint32_t& lane = lanes[count++ % 2];
        lane = lane * 33 ^ unit;
    };
    while (!text.empty() && text[0] != '\0') {
        const uint32_t point = TakeCodePoint(text);
        if (point < kFirstPaired) {
            mix(point);
        } else {
            mix(0xD800 + ((point - kFirstPaired) >> 10));
            mix(0xDC00 + (point & 0x3FF));
        }
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * kOddLaneFactor);
}

std::string Md5Hex(std::string_view data) {
    return Md5Hex(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

std::string Md5Hex(std::span<const uint8_t> data) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5(data.data(), data.size(), digest.data());
    std::string hex;
    for (const uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace Base
