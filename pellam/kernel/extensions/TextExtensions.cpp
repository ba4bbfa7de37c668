/*
 * Strips a repeated leading character from text and shortens numbers for display.
 */
#include "pellam/kernel/extensions/TextExtensions.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numeric.h"

namespace Pellam::CustomExtensions {

std::string TrimHeadChar(std::string_view str, std::string_view item) {
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    // Counts UTF-8 characters by skipping continuation bytes. An item of several characters leaves
    // the text alone, and so does an empty one, which would otherwise match forever.
    if (std::ranges::count_if(item, beginsCharacter) == 1) {
        while (str.starts_with(item)) str.remove_prefix(item.size());
    }
    return std::string(str);
}

std::string GetScienceValueString(float originValue, int floatnum) {
    constexpr float kThousand = 1000;
    const bool inThousands = originValue >= kThousand;
    const auto steps = static_cast<float>(floatnum);
    // The cut is downwards for positive values: 999.99 with 10 steps gives 9999 and so "999.9",
    // not "1k".
    const int count = Base::ToInt((inThousands ? originValue / kThousand : originValue) * steps);
    return Base::ToString(static_cast<float>(count) / steps) + (inThousands ? "k" : "");
}

}  // namespace Pellam::CustomExtensions
