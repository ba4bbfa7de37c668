/*
 * Builds the storehouse list when the panel opens, adding one slot for each saved prop in the
 * player's record. The close button is wired once, in OnUIInit.
 */
#include "game/screens/store/StoreHousePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"

namespace Torvane::Game {

// No Inherit is needed here, as the slot derives directly from the engine's component and has no
// described base of its own.
void StoreHouseItem::Describe(Engine::Fields<StoreHouseItem>& fields) {
    fields.Required("m_ImgBg", &StoreHouseItem::m_ImgBg);
    fields.Required("m_ImgRes", &StoreHouseItem::m_ImgRes);
    fields.Required("m_ImgWhiteRes", &StoreHouseItem::m_ImgWhiteRes);
    fields.Required("m_GoStar", &StoreHouseItem::m_GoStar);
    fields.Required("m_TfStarRoot", &StoreHouseItem::m_TfStarRoot);
}

void StoreHousePanel::Describe(Engine::Fields<StoreHousePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_TfRoot", &StoreHousePanel::m_TfRoot);
    fields.Required("m_GoWeapon", &StoreHousePanel::m_GoWeapon);
    fields.Required("m_BtnClose", &StoreHousePanel::m_BtnClose);
}

void StoreHousePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &StoreHousePanel::CloseSelfPanel});
}

void StoreHousePanel::OnOpen() {
    AbstractPanel::OnOpen();
    for (const auto& item : PlayerInfoMgr::data()->propDatas.saveDatas()) {
        // m_GoWeapon is the model for the slots and has to carry a StoreHouseItem for GetComponent
        // to find.
        AddListItem(m_GoWeapon, m_TfRoot)->GetComponent<StoreHouseItem>()->Init(*item);
    }
}

}  // namespace Torvane::Game
