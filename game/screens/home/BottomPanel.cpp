/*
 * Runs a bar of tabs that are set up from a table at each opening and light up when clicked. The
 * panel hands itself to its tabs in OnUIInit, because a clicked tab can't reach its neighbours: it
 * asks the panel to clear them all, then marks itself and opens its screen.
 */
#include "game/screens/home/BottomPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/tables/TDHomeBottom.h"
#include "game/widgets/PopupPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {

using Define::HomeBottom;

void HomeBottomItem::Describe(Engine::Fields<HomeBottomItem>& fields) {
    fields.Required("m_Type", &HomeBottomItem::m_Type);
    fields.Required("m_BtnClick", &HomeBottomItem::m_BtnClick);
    fields.Required("m_ImgIcon", &HomeBottomItem::m_ImgIcon);
    fields.Required("m_ImgLockIcon", &HomeBottomItem::m_ImgLockIcon);
    fields.Required("m_ObjRedpoint", &HomeBottomItem::m_ObjRedpoint);
    fields.Required("m_ObjChosen", &HomeBottomItem::m_ObjChosen);
    fields.Optional("m_TxtDays", &HomeBottomItem::m_TxtDays);
}

void HomeBottomItem::Init(Handle<BottomPanel> parent) {
    m_Parent = parent;
    m_BtnClick->clicked.Add({this, &HomeBottomItem::OnClick});
}

void HomeBottomItem::Open(bool isChoose) {
    // The row is found by the name of the tab's type, so the table's keys must match those names.
    // Without a row the tab shows its lock, as a closed one does.
    m_Config = TDHomeBottomTable::GetData(std::string(Define::NameOf(m_Type)));
    m_ObjRedpoint->SetActive(false);
    Refresh(isChoose);
    const bool isOpen = m_Config && m_Config->isOpen();
    m_ImgIcon->Object().SetActive(isOpen);
    m_ImgLockIcon->Object().SetActive(!isOpen);
    if (m_TxtDays) m_TxtDays->SetText(Format("DAY:{0}", PlayerInfoMgr::data()->currentIdleLevel));
}

void HomeBottomItem::Refresh(bool isClick) {
    m_BtnClick->SetInteractive(!isClick);
    m_ObjChosen->SetActive(isClick);
}

void HomeBottomItem::OnClick() {
    // Both refusals return before the tabs are cleared, so the earlier choice stays lit.
    if (!m_Config) return ShowRefusal("System Error!");
    if (!m_Config->isOpen()) return ShowRefusal("Coming soon...");

    // This clears the clicked tab too, so it has to come before Refresh(true), or no tab would end
    // up chosen.
    m_Parent->RefreshBottomBtn();
    Refresh(true);
    // A tab of another type lights up but opens nothing.
    if (m_Type == HomeBottom::Warehouse) UIMgr::S()->OpenPanel(UIID::WarehousePanel);
    if (m_Type == HomeBottom::Idle) UIMgr::S()->OpenPanel(UIID::StartBattlePanel);
}

void BottomPanel::Describe(Engine::Fields<BottomPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &BottomPanel::m_Atlas);
    fields.Required("m_LstBottomBtn", &BottomPanel::m_LstBottomBtn);
}

void BottomPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    for (const auto& tab : m_LstBottomBtn) tab->Init(this);
}

void BottomPanel::OnOpen() {
    AbstractPanel::OnOpen();
    for (const auto& tab : m_LstBottomBtn) tab->Open(tab->type() == HomeBottom::Idle);
}

void BottomPanel::RefreshBottomBtn() {
    for (const auto& tab : m_LstBottomBtn) tab->Refresh(false);
}

}  // namespace Torvane::Game
