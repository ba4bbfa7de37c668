/*
 * Builds the store's shelves anew at each opening, with an item for each box or coin pack that has
 * saved data. The top bar and the world UI are switched to their covered state meanwhile, and
 * OnClose switches them back. m_LstItem remembers the items until the next opening clears them.
 */
#include "game/screens/store/StorePanel.h"

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/StoreMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"

namespace Torvane::Game {
namespace {

// The two flags run opposite ways: covering the base turns the gaming state on and the effects
// off. Either panel may be absent.
void SetBaseCovered(bool isCovered) {
    if (const auto topBar = TopInfoPanel::S()) topBar->SetGamingState(isCovered);
    if (const auto worldUI = WorldUIPanel::S()) worldUI->SetEffectState(!isCovered);
}

}  // namespace

void StorePanel::Describe(Engine::Fields<StorePanel>& fields) {
    fields.Inherit<PopupPanel>();
    fields.Required("m_Atlas", &StorePanel::m_Atlas);
    fields.Required("m_BtnBack", &StorePanel::m_BtnBack);
    fields.Required("m_TrsRoots", &StorePanel::m_TrsRoots);
    fields.Required("m_LstItemObjs", &StorePanel::m_LstItemObjs);
    fields.Optional("m_LstItem", &StorePanel::m_LstItem);
}

void StorePanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnBack->clicked.Add({this, &StorePanel::OnClickBack});
}

void StorePanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    SetBaseCovered(true);
    StockShelves();
    StoreMgr::S()->Init();
}

void StorePanel::OnClose() {
    PopupPanel::OnClose();
    SetBaseCovered(false);
}

void StorePanel::StockShelves() {
    // Without this, every opening would add a second set of items to the shelves.
    for (const Handle<StoreItem>& item : std::exchange(m_LstItem, {})) Engine::DestroyNow(item->GetObject());

    for (const auto& row : TDGameStoreTable::dataList()) {
        const int type = row->productType();
        const auto data = PlayerInfoMgr::data()->gameStoreDatas.GetData(row->iD());
        if (!data || (type != TDGameStore::kBox && type != TDGameStore::kCoinPack)) continue;
        // Boxes get shelf 0 and coin packs the distance of their type from kBox. The item models
        // and the roots are both read at this index, so their lists must match.
        const int shelf = type - TDGameStore::kBox;
        m_LstItem.push_back(AddListItem(m_LstItemObjs.at(shelf), m_TrsRoots.at(shelf)));
        m_LstItem.back()->Init(data, m_Atlas);
    }
}

}  // namespace Torvane::Game
