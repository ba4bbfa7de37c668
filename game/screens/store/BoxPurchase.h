#pragma once

#include <optional>

namespace Torvane::Game {

enum class PurchaseResult;

// The number in the names of a box's clips, which count down from the best box. Only qualities 1 to 3 have clips.
constexpr std::optional<int> BoxClipNumber(int quality) {
    return quality >= 1 && quality <= 3 ? std::optional(4 - quality) : std::nullopt;
}

// Tells the player why the store refused a purchase. Nothing is said for one that was made or waits for its video.
void ExplainStoreRefusal(PurchaseResult result);

}  // namespace Torvane::Game
