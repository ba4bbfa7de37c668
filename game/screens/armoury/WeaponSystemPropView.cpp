/*
 * Shows the equipment that suits a factory's weapon, one kind for each tab, and gives a tapped
 * item to the factory. Init hands the tabs their view and keeps the atlases, so it has to run
 * before Open, which stores the factory's id, refreshes the tabs and builds the first list. A tap
 * on a tab clears the marks, rebuilds the rows and then marks that tab. A tap on a row changes the
 * factory's save data first, and the marks, the panel and the stat sheet are then read afresh from
 * it.
 */
#include "game/screens/armoury/WeaponSystemPropView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/armoury/WeaponSystemPanel.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/WeaponSystemPropInfo.h"
#include "game/tables/TDPropBase.h"
#include "pellam/ui/FloatMessage.h"

namespace Torvane::Game {
namespace {

using Define::PropType;

// Goes through the table's rows for that weapon and kind and keeps those that have a record in the
// save data. The result follows the table's order and is empty if the player owns none.
std::vector<std::shared_ptr<PropSaveData>> ListOwned(int weaponBaseId, PropType type) {
    std::vector<std::shared_ptr<PropSaveData>> owned;
    for (const auto& row : TDPropBaseTable::GetAllPropByIdAndType(weaponBaseId, type)) {
        if (auto item = PlayerInfoMgr::data()->propDatas.GetData(row->iD())) owned.push_back(std::move(item));
    }
    return owned;
}

// Looked up again at each use, so no row holds on to a record. Callers use the result without a
// null check: the id has to be one that the save data holds.
std::shared_ptr<BasementSaveData> GetFactory(int id) { return PlayerInfoMgr::data()->basementDatas.GetData(id); }

}  // namespace

void WeaponSystemPropBtn::Describe(Engine::Fields<WeaponSystemPropBtn>& fields) {
    fields.Required("m_Type", &WeaponSystemPropBtn::m_Type);
    fields.Required("m_BtnChoose", &WeaponSystemPropBtn::m_BtnChoose);
    fields.Required("m_TxtName", &WeaponSystemPropBtn::m_TxtName);
    fields.Required("m_ObjLine", &WeaponSystemPropBtn::m_ObjLine);
    fields.Required("m_ObjRedPoint", &WeaponSystemPropBtn::m_ObjRedPoint);
}

void WeaponSystemPropBtn::Init(Handle<WeaponSystemPropView> view) {
    m_Parent = view;
    m_BtnChoose->clicked.Add({this, &WeaponSystemPropBtn::OnClickChoose});
}

// Has to come before SetChooseState, which finds the items to mark as seen through the m_WeaponId
// stored here. A single unseen item is enough for the dot.
void WeaponSystemPropBtn::UpdatePropNew(int weaponBaseId) {
    m_WeaponId = weaponBaseId;
    m_ObjRedPoint->SetActive(std::ranges::any_of(ListOwned(m_WeaponId, m_Type), &PropSaveData::firstShow));
}

void WeaponSystemPropBtn::SetChooseState(bool isChoose) {
    // The chosen tab can't be tapped again, which would only rebuild the same rows.
    m_BtnChoose->SetInteractive(!isChoose);
    m_TxtName->SetColor(isChoose ? Color::Black : Color::White);
    m_ObjLine->SetActive(isChoose);
    // A tab that loses the choice keeps its dot as it is. Only choosing it marks its items as
    // seen.
    if (!isChoose) return;
    for (const auto& item : ListOwned(m_WeaponId, m_Type)) item->SetShow();
    m_ObjRedPoint->SetActive(false);
}

// ResetChooseState clears this tab too, so its own mark has to be set after that call.
void WeaponSystemPropBtn::OnClickChoose() {
    m_Parent->ResetChooseState();
    m_Parent->ShowPropItem(m_Type);
    SetChooseState(true);
}

void WeaponSystemPropItem::Describe(Engine::Fields<WeaponSystemPropItem>& fields) {
    fields.Required("m_BtnChoose", &WeaponSystemPropItem::m_BtnChoose);
    fields.Required("m_BtnInfo", &WeaponSystemPropItem::m_BtnInfo);
    fields.Required("m_TxtName", &WeaponSystemPropItem::m_TxtName);
    fields.Required("m_TxtLv", &WeaponSystemPropItem::m_TxtLv);
    fields.Required("m_TxtChoose", &WeaponSystemPropItem::m_TxtChoose);
    fields.Required("m_ImgIcon", &WeaponSystemPropItem::m_ImgIcon);
    fields.Required("m_ImgBg", &WeaponSystemPropItem::m_ImgBg);
    fields.Required("m_ImgLvBg", &WeaponSystemPropItem::m_ImgLvBg);
    fields.Required("m_ImgLvFilled", &WeaponSystemPropItem::m_ImgLvFilled);
    fields.Required("m_ImgChoose", &WeaponSystemPropItem::m_ImgChoose);
    fields.Required("m_TrsStar", &WeaponSystemPropItem::m_TrsStar);
    fields.Required("m_ObjLock", &WeaponSystemPropItem::m_ObjLock);
    fields.Required("m_ObjLv", &WeaponSystemPropItem::m_ObjLv);
    fields.Required("m_ObjChoose", &WeaponSystemPropItem::m_ObjChoose);
}

// Run on a freshly made row, since it adds the click handlers. Items that the player doesn't own
// get a row as well, with a lock in place of the stars and the level, and with the choice button
// off.
void WeaponSystemPropItem::Init(Handle<WeaponSystemPropView> parent, int id, const EquipmentAtlases& atlas,
                                const TDPropBase& config, PropType type) {
    m_Parent = parent;
    m_Atlas = atlas;
    basementId = id;
    propId = config.iD();
    propType = type;
    m_BtnChoose->clicked.Add({this, &WeaponSystemPropItem::OnClickChoose});
    m_BtnInfo->clicked.Add({this, &WeaponSystemPropItem::OnClickInfo});

    const bool owned = PlayerInfoMgr::data()->propDatas.HaveProp(propId);
    m_BtnChoose->SetInteractive(owned);
    m_TrsStar->SetActive(owned);
    m_ObjLv->SetActive(owned);
    m_ObjLock->SetActive(!owned);

    const Define::PropQuality quality = QualityOfId(propId);
    m_TxtName->SetText(config.name());
    // The backgrounds are numbered one below the quality's value: a quality of 3 takes
    // qianji_system_panel_2@2x.
    m_ImgBg->SetSprite(atlas.at(1)->Find(Format("qianji_system_panel_{0}@2x", static_cast<int>(quality) - 1)));
    // A uniform has no icon of its own, and is shown by the portrait of the soldier who wears it.
    m_ImgIcon->SetSprite(config.res().empty() ? PropMgr::S()->GetRoleIconSprite(propId)
                                              : atlas.at(0)->Find(config.res()));
    m_TxtChoose->SetColor(QualityColor(quality));
    for (const auto& image : {m_ImgChoose, m_ImgLvBg, m_ImgLvFilled}) image->SetColor(QualityColor(quality));
    // The mark comes before UpdateInfo, which looks at it to decide whether this row fills the
    // stat sheet.
    ShowChooseState();
    UpdateInfo();
}

void WeaponSystemPropItem::ShowChooseState() {
    m_ObjChoose->SetActive(GetFactory(basementId)->IsPropEquip(propType, propId));
}

// Without a record there is no level or star count to show, so a locked row stops at the first
// check.
void WeaponSystemPropItem::UpdateInfo() {
    const auto item = PlayerInfoMgr::data()->propDatas.GetData(propId);
    if (!item) return;
    m_TxtLv->SetText(Base::ToString(item->lv));
    m_ImgLvFilled->SetFillAmount(1);
    ShowStars(*m_TrsStar, item->star);
    // Only the equipped row writes to the shared stat sheet. Otherwise the last row built would
    // win. If nothing of this kind is equipped, no row changes the sheet.
    if (m_ObjChoose->IsActiveSelf()) m_Parent->propInfo()->Init(m_Atlas.at(2), propId, item->star);
}

// The order matters. EquipProp changes the factory, ChooseProp then rereads the mark of each row,
// this one included, and only then does UpdateInfo find the mark on and fill the stat sheet. The
// event goes last, so its listeners meet the new equipment.
void WeaponSystemPropItem::OnClickChoose() {
    if (!PlayerInfoMgr::data()->propDatas.HaveProp(propId)) return;
    GetFactory(basementId)->EquipProp(propType, propId);
    m_Parent->ChooseProp();
    UpdateInfo();
    Events::Send(UpdateBasementEvent{basementId});
}

void WeaponSystemPropItem::OnClickInfo() { FloatMessage::S()->ShowMsg("Coming soon..."); }

void WeaponSystemPropView::Describe(Engine::Fields<WeaponSystemPropView>& fields) {
    fields.Required("m_LstButton", &WeaponSystemPropView::m_LstButton);
    fields.Required("m_TrsItemLayout", &WeaponSystemPropView::m_TrsItemLayout);
    fields.Required("m_ObjItem", &WeaponSystemPropView::m_ObjItem);
    fields.Required("m_PropInfo", &WeaponSystemPropView::m_PropInfo);
}

// Adds a click handler to each tab, so it belongs to the setup and not to each Open.
void WeaponSystemPropView::Init(Handle<WeaponSystemPanel> parent, EquipmentAtlases atlas) {
    m_Parent = parent;
    m_Atlas = std::move(atlas);
    for (const auto& tab : m_LstButton) tab->Init(this);
}

void WeaponSystemPropView::Open(int id) {
    m_Id = id;
    for (const auto& tab : m_LstButton) {
        tab->UpdatePropNew(GetFactory(id)->weaponBaseId);
        // Choosing the front tab marks its items as seen at once, so its dot goes out as the view
        // opens.
        tab->SetChooseState(tab == m_LstButton.front());
    }
    // The kind is fixed here and isn't read from the front tab, so the first entry of m_LstButton
    // has to be the RoleWeapon tab.
    ShowPropItem(PropType::RoleWeapon);
}

void WeaponSystemPropView::ResetChooseState() {
    for (const auto& tab : m_LstButton) tab->SetChooseState(false);
}

// Relies on the m_Id set by Open. The handles are dropped along with the old rows, so that
// ChooseProp doesn't reach rows that are gone.
void WeaponSystemPropView::ShowPropItem(PropType type) {
    DestroyChildren(*m_TrsItemLayout);
    m_LstItem.clear();
    for (const auto& row : TDPropBaseTable::GetAllPropByIdAndType(GetFactory(m_Id)->weaponBaseId, type)) {
        m_LstItem.emplace_back(AddListItem(m_ObjItem, m_TrsItemLayout))->Init(this, m_Id, m_Atlas, *row, type);
    }
}

void WeaponSystemPropView::ChooseProp() {
    // Each row is asked again, because the item that was equipped before has to lose its mark.
    for (const auto& item : m_LstItem) item->ShowChooseState();
    m_Parent->ChooseProp();
}

}  // namespace Torvane::Game
