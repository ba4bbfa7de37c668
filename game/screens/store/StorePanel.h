#pragma once

#include <vector>

#include "game/screens/store/StoreItems.h"
#include "game/widgets/PopupPanel.h"

namespace Torvane::Game {

// The store: a shelf of boxes and one of coin packs, with an entry for each row of the store's table. It leaves the
// top bar in view, for the balances.
class StorePanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<StorePanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void StockShelves();

    StoreItem::Atlases m_Atlas;
    Handle<Engine::Button> m_BtnBack;
    // A shelf and a hidden pattern for each product type: boxes, then coin packs.
    std::vector<Handle<SceneObject>> m_TrsRoots;
    std::vector<Handle<StoreItem>> m_LstItemObjs;
    std::vector<Handle<StoreItem>> m_LstItem;
};

}  // namespace Torvane::Game
