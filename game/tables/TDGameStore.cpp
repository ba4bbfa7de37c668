/*
 * Fills one list of star weights for each box quality, taking the numbers from the starPR cell of
 * the first matching store row.
 */
#include "game/tables/TDGameStore.h"

#include "game/tables/CellFields.h"
#include "pellam/kernel/Log.h"

namespace Torvane::Game {

void TDGameStoreTable::InitBoxStarPRDic() {
    // Quality counts up from 1 in step with the lists, so their order matters.
    for (int quality = 1; std::vector<StarPR> * weights : {&m_NormalBoxPRDic, &m_SuperBoxPRDic, &m_LegendBoxPRDic}) {
        const auto boxes = Select([quality](const TDGameStore& row) {
            return row.productType() != TDGameStore::kCoinPack && row.productQuality() == quality;
        });
        ++quality;
        // Cleared first, so that a repeated call doesn't pile up pairs.
        weights->clear();
        if (boxes.empty()) continue;
        try {
            ParsePRData(*boxes.front(), *weights);
        } catch (const Pellam::TableFormatError& error) {
            Pellam::Log::e("Store box {0} has no star weights: {1}", boxes.front()->iD(), error.what());
        }
    }
}

void TDGameStoreTable::ParsePRData(const TDGameStore& row, std::vector<StarPR>& weights) {
    const std::vector<int> numbers = CellFields(row.starPR(), row.sourceLine()).Ints();
    // "1,70,2,30,3" gives {1,70} and {2,30}; the unpaired 3 is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) weights.push_back({numbers[i], numbers[i + 1]});
}

}  // namespace Torvane::Game
