#pragma once

#include <memory>
#include <optional>

namespace Torvane::Game {

class GameStoreSaveData;
class TDGameStore;

// The number in the names of a box's clips, which count down from the best box. Only qualities 1 to 3 have clips.
constexpr std::optional<int> BoxClipNumber(int quality) {
    return quality >= 1 && quality <= 3 ? std::optional(4 - quality) : std::nullopt;
}

// Takes that many diamonds, or tells the player that there aren't enough and gives false.
bool SpendDiamonds(int price);

// Opens a box: for a video once its free moment has come, and otherwise for `price` diamonds. A box with nothing to
// give is refused before either is asked for. A watched video opens the box even if the store has closed since.
void BuyBox(std::shared_ptr<const TDGameStore> config, std::shared_ptr<GameStoreSaveData> data, int price);

}  // namespace Torvane::Game
