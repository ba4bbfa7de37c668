#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Torvane::Game {

inline constexpr int kDefeatChestQuality = 1;

// The word by which the sprites of a chest's quality, 1 to 3, are named.
constexpr std::optional<std::string_view> ChestColor(int quality) {
    constexpr std::array<std::string_view, 3> kColors{"green", "blue", "purple"};
    if (quality < 1 || quality > std::ssize(kColors)) return std::nullopt;
    return kColors[quality - 1];
}

}  // namespace Torvane::Game
