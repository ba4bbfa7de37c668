/*
 * Folds bytes, eight at a time, into a 64-bit digest.
 */
#include "base/Bytes.h"

#include <algorithm>
#include <bit>

namespace Base {

std::uint64_t Checksum(std::string_view bytes) {
    constexpr std::uint64_t kOddMixer = 0x9E3779B97F4A7C15;
    // Starting from the length tells trailing zero bytes from the zeros that fill a short last
    // word.
    std::uint64_t sum = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(sum)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), bytes.size() - at));
        sum = std::rotl((sum ^ word) * kOddMixer, 29);
    }
    return sum;
}

}  // namespace Base
