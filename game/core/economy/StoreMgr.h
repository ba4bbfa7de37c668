#pragma once

#include "game/Common.h"
#include "game/tables/TDGameStore.h"
#include "game/tables/TDPropBase.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

class GameStoreSaveData;

// Opens the store's boxes. A box draws one item of the unlocked factories and a star for it; an item that the player
// already has at that star turns into clips.
class StoreMgr final : public TSingleton<StoreMgr> {
public:
    // The store screen calls it on every opening, so that the pool follows the factories.
    void Init();
    void InitDrawDic();

    // False, as before any factory is unlocked, when a box has nothing to give. Ask before charging for one.
    bool CanOpenBox(const TDGameStore& config) const;
    // Grants a paid box's item and shows it. A box that can't be opened is logged and changes nothing.
    void OpenBoxLogic(const TDGameStore& config, GameStoreSaveData& data);

    // Null when the pool has no weight.
    std::shared_ptr<const TDPropBase> RandomProp() const;
    // 0 for a quality other than 1 to 3.
    int RandomStarByBoxQuality(int productQuality) const;
    // -1 when the list has no weight.
    static int RandomStar(const std::vector<StarPR>& weights);
    // The clips that a duplicate of that star is worth: 1, 3, 9, 27 or 81, and -1 for any other star.
    static int GetClipByStar(int star);
    // The number of a Define::PropType; -1 for an item that isn't in the pool.
    int GetClipTypeByResultId(int itemId) const;

private:
    const std::vector<StarPR>* FindStarWeights(int productQuality) const;

    std::vector<std::shared_ptr<const TDPropBase>> m_DrawDic;
    std::vector<StarPR> m_NormalBoxPRDic;
    std::vector<StarPR> m_SuperBoxPRDic;
    std::vector<StarPR> m_LegendBoxPRDic;
    bool m_IsInit = false;
};

}  // namespace Torvane::Game
