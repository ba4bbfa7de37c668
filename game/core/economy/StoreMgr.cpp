/*
 * Draws an item and a star for a store box, and grants the result. Init builds the pool from the
 * factories' current state and, once, copies the star weights for each box quality. OpenBoxLogic
 * then uses up the opening, makes both draws, grants the item or its clips, saves, and shows the
 * panel. The pool is a snapshot: after a factory is unlocked, its items can be drawn only once
 * InitDrawDic has run again.
 */
#include "game/core/economy/StoreMgr.h"

#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/WeightedDraw.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/kernel/Log.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

// The items of the factories that the player has unlocked, in table order.
std::vector<TDPropBaseTable::RowPtr> ItemsOfOpenFactories() {
    std::vector<TDPropBaseTable::RowPtr> items;
    for (const TDPropBaseTable::RowPtr& row : TDPropBaseTable::dataList()) {
        const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(row->factoryId());
        // A row whose factory has no save data is left out, just like one whose factory is still
        // locked.
        if (factory && factory->lv > 0) items.push_back(row);
    }
    return items;
}

}  // namespace

void StoreMgr::Init() {
    // Stands before the guard, so that the pool is rebuilt on each call while the weights load
    // only on the first.
    InitDrawDic();
    if (std::exchange(m_IsInit, true)) return;
    TDGameStoreTable::InitBoxStarPRDic();
    m_NormalBoxPRDic = TDGameStoreTable::normalBoxPRDic();
    m_SuperBoxPRDic = TDGameStoreTable::superBoxPRDic();
    m_LegendBoxPRDic = TDGameStoreTable::legendBoxPRDic();
}

void StoreMgr::InitDrawDic() { m_DrawDic = ItemsOfOpenFactories(); }

bool StoreMgr::CanOpenBox(const TDGameStore& config) const {
    // A quality without a star list is judged by the pool alone.
    const std::vector<StarPR>* stars = FindStarWeights(config.productQuality());
    return HasWeight(m_DrawDic, &TDPropBase::weight) && (!stars || HasWeight(*stars, &StarPR::weight));
}

void StoreMgr::OpenBoxLogic(const TDGameStore& config, GameStoreSaveData& data) {
    // This also protects the draw below: with weight in the pool, RandomProp has an item to give,
    // and it is used without a null test.
    if (!CanOpenBox(config)) return Log::w("Store box {0} has nothing to draw", config.iD());
    if (config.isAdItem() == 1) {
        data.UpdateCurItemAdNum();
    } else {
        data.SetBoxRemainTime();
    }

    const int star = RandomStarByBoxQuality(config.productQuality());
    const std::shared_ptr<const TDPropBase> item = RandomProp();
    const bool isDuplicate = !PlayerInfoMgr::data()->propDatas.AddProp(item->iD(), star, 1);
    // AddProp refuses an item already owned at that star. A duplicate at star 3, for example,
    // turns into 9 clips of the item's own type.
    if (isDuplicate) PropMgr::S()->AddPropByType(item->clipType(), GetClipByStar(star));
    // Saved at once, so that quitting the hard way can neither take a paid draw back nor offer it again.
    PlayerInfoMgr::Save();
    UIMgr::S()->OpenPanel(UIID::DrawConfirmPanel, Args{item, config.iD(), star, isDuplicate});
    Events::Send<PurchaseItemFinishEvent>();
}

std::shared_ptr<const TDPropBase> StoreMgr::RandomProp() const {
    const auto* item = DrawByWeight(m_DrawDic, &TDPropBase::weight);
    return item ? *item : nullptr;
}

int StoreMgr::RandomStarByBoxQuality(int productQuality) const {
    const std::vector<StarPR>* weights = FindStarWeights(productQuality);
    return weights ? RandomStar(*weights) : 0;
}

int StoreMgr::RandomStar(const std::vector<StarPR>& weights) {
    const StarPR* drawn = DrawByWeight(weights, &StarPR::weight);
    return drawn ? drawn->star : -1;
}

int StoreMgr::GetClipByStar(int star) {
    // Each star is worth three times the one below it.
    constexpr int kClips[Define::MAX_STAR] = {1, 3, 9, 27, 81};
    return star >= 1 && star <= Define::MAX_STAR ? kClips[star - 1] : -1;
}

int StoreMgr::GetClipTypeByResultId(int itemId) const {
    // Searches the pool, not the whole table, so an item of a locked factory isn't found.
    const auto found = std::ranges::find(m_DrawDic, itemId, &TDPropBase::iD);
    return found == m_DrawDic.end() ? -1 : static_cast<int>((*found)->clipType());
}

const std::vector<StarPR>* StoreMgr::FindStarWeights(int productQuality) const {
    switch (productQuality) {
        case 1: return &m_NormalBoxPRDic;
        case 2: return &m_SuperBoxPRDic;
        case 3: return &m_LegendBoxPRDic;
        default: return nullptr;
    }
}

}  // namespace Torvane::Game
