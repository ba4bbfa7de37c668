/*
 * Lists the player's soldiers or weapons as cards, owned ones above locked ones, and reorders the
 * owned ones on request. A tab click fetches both lists from PropMgr and hands them to ShowTab,
 * which rebuilds the rows and applies the default order. The sort buttons all end in Sort, which
 * orders m_LstHaveItem and then copies that order to the scene. A tap on an unlocked item is
 * passed on to its card.
 */
#include "game/screens/armoury/WarehousePanel.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/home/HomeCover.h"

namespace Torvane::Game {
namespace {

using Card = PropCardItemBase;

// Orders from high to low, because b stands on the left of the comparison. Equal keys are decided
// by the higher dps: of two cards at level 5 with dps 100 and 300, the one with 300 comes first.
template <auto Key>
bool HighestThenStrongest(const Card& a, const Card& b) {
    return std::tie(b.*Key, b.dps) < std::tie(a.*Key, a.dps);
}

}  // namespace

void WarehouseItem::Describe(Engine::Fields<WarehouseItem>& fields) {
    fields.Required("m_ObjLock", &WarehouseItem::m_ObjLock);
    fields.Required("m_BtnChoose", &WarehouseItem::m_BtnChoose);
    fields.Required("m_PropCard", &WarehouseItem::m_PropCard);
}

// Each Init overload goes through here once, and every call adds the click handler, so an item is
// meant to be initialised a single time. ShowTab keeps to this by creating new items.
void WarehouseItem::OnUIInit(bool locked, bool hasCard) {
    m_BtnChoose->clicked.Add({this, &WarehouseItem::OnClickChoose});
    // A tap needs both an unlocked item and a card to act on, so an empty slot does not respond
    // even when it is not locked.
    m_BtnChoose->SetInteractive(!locked && hasCard);
    m_ObjLock->SetActive(locked);
    m_PropCard->OnUIInit();
    m_PropCard->Object().SetActive(hasCard);
}

void WarehouseItem::Init(const std::shared_ptr<const TDPropBase>& row) {
    OnUIInit(true, row != nullptr);
    if (row) m_PropCard->Init(*row, true);
}

void WarehouseItem::Init(const std::shared_ptr<PropSaveData>& record) {
    OnUIInit(false, record != nullptr);
    if (record) m_PropCard->Init(*record, true, true);
}

void WarehouseItem::Init(const std::shared_ptr<BasementSaveData>& factory) {
    // A factory that exists but has not reached level 1 counts as locked: at level 0 its card is
    // shown under the lock, and at level 1 it can be tapped.
    OnUIInit(!factory || factory->lv <= 0, factory != nullptr);
    if (factory) m_PropCard->Init(*factory, true, true);
}

void WarehouseItem::OnClickChoose() { m_PropCard->OnClickUpgrade(); }

void WarehousePanel::Describe(Engine::Fields<WarehousePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_btnClose", &WarehousePanel::m_btnClose);
    fields.Required("m_BtnPerson", &WarehousePanel::m_BtnPerson);
    fields.Required("m_BtnWeapon", &WarehousePanel::m_BtnWeapon);
    fields.Required("m_BtnSort", &WarehousePanel::m_BtnSort);
    fields.Required("m_BtnDps", &WarehousePanel::m_BtnDps);
    fields.Required("m_BtnLevel", &WarehousePanel::m_BtnLevel);
    fields.Required("m_BtnStars", &WarehousePanel::m_BtnStars);
    fields.Required("m_BtnQuality", &WarehousePanel::m_BtnQuality);
    fields.Required("m_BtnType", &WarehousePanel::m_BtnType);
    fields.Required("m_EntryTemplate", &WarehousePanel::m_EntryTemplate);
    fields.Required("m_MainLayout", &WarehousePanel::m_MainLayout);
    fields.Required("m_TrsHave", &WarehousePanel::m_TrsHave);
    fields.Required("m_TrsLock", &WarehousePanel::m_TrsLock);
    fields.Required("m_ObjLockTitle", &WarehousePanel::m_ObjLockTitle);
    fields.Required("m_ObjSortBg", &WarehousePanel::m_ObjSortBg);
    fields.Required("m_TxtSortType", &WarehousePanel::m_TxtSortType);
}

void WarehousePanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_btnClose->clicked.Add({this, &WarehousePanel::OnClickClose});
    m_BtnPerson->clicked.Add({this, &WarehousePanel::OnClickPerson});
    m_BtnWeapon->clicked.Add({this, &WarehousePanel::OnClickWeapon});
    m_BtnSort->clicked.Add({this, &WarehousePanel::OnClickSort});
    m_BtnDps->clicked.Add({this, &WarehousePanel::SortByDps});
    m_BtnLevel->clicked.Add({this, &WarehousePanel::SortByLv});
    m_BtnStars->clicked.Add({this, &WarehousePanel::SortByStars});
    m_BtnQuality->clicked.Add({this, &WarehousePanel::SortByQuality});
    m_BtnType->clicked.Add({this, &WarehousePanel::SortByType});
}

void WarehousePanel::OnPanelOpen(const Args& args) {
    ClosingPanel::OnPanelOpen(args);
    OnClickPerson();
    // OnClose undoes this, so the two calls must stay paired.
    SetHomeCovered(true);
}

void WarehousePanel::OnClose() {
    ClosingPanel::OnClose();
    SetHomeCovered(false);
}

// A template because the tabs hold different record types; the type of each entry selects the
// WarehouseItem::Init overload.
template <class Owned, class Locked>
void WarehousePanel::ShowTab(Handle<Engine::Button> tab, const Owned& owned, const Locked& locked) {
    for (const auto& button : {m_BtnPerson, m_BtnWeapon}) {
        // The tab on show cannot be clicked again, which spares a pointless rebuild.
        button->SetInteractive(button != tab);
        button->Object().Find("Lit")->SetActive(button == tab);
    }
    DestroyChildren(*m_TrsHave);
    // The handles must be dropped together with the objects they name, or the next Sort would
    // reach destroyed items.
    m_LstHaveItem.clear();
    for (const auto& entry : owned) m_LstHaveItem.emplace_back(AddListItem(m_EntryTemplate, m_TrsHave))->Init(entry);
    // Needs the filled list. It also resets the label and closes the sort menu, so a chosen order
    // does not carry over to the other tab.
    SortByType();

    DestroyChildren(*m_TrsLock);
    // Locked items are not kept in m_LstHaveItem, so sorting leaves them in the order they came
    // in.
    for (const auto& entry : locked) AddListItem(m_EntryTemplate, m_TrsLock)->Init(entry);
    m_ObjLockTitle->SetActive(!locked.empty());
    // Applied last, once both lists and the title have their final contents.
    Engine::Layout::Apply(*m_MainLayout);
}

void WarehousePanel::OnClickPerson() {
    ShowTab(m_BtnPerson, PropMgr::S()->GetUnlockFriendData(), PropMgr::S()->GetLockFriendData());
}

void WarehousePanel::OnClickWeapon() {
    using Define::PropType;
    ShowTab(m_BtnWeapon, PropMgr::S()->GetHavePropsByType(PropType::Weapon),
            PropMgr::S()->GetLockPropsByType(PropType::Weapon));
}

void WarehousePanel::OnClickSort() { m_ObjSortBg->SetActive(!m_ObjSortBg->IsActiveSelf()); }

void WarehousePanel::SortByType() {
    // "TYPE" is plain ascending id. The lambda captures nothing, which lets it convert to the
    // function pointer Sort takes.
    Sort("TYPE", [](const Card& a, const Card& b) { return a.id < b.id; });
}

void WarehousePanel::SortByDps() { Sort("DPS", HighestThenStrongest<&Card::dps>); }
void WarehousePanel::SortByStars() { Sort("STARS", HighestThenStrongest<&Card::star>); }
void WarehousePanel::SortByLv() { Sort("LEVEL", HighestThenStrongest<&Card::lv>); }
void WarehousePanel::SortByQuality() { Sort("QUALITY", HighestThenStrongest<&Card::quality>); }

// The sort is stable and works on the list as the last sort left it, so full ties keep their
// earlier order. After LEVEL and then QUALITY, cards equal in quality and dps remain in level
// order.
void WarehousePanel::Sort(std::string_view label, Before before) {
    std::ranges::stable_sort(m_LstHaveItem, before,
                             [](const Handle<WarehouseItem>& item) -> const Card& { return *item->card(); });
    int place = 0;
    // Sorting the vector moves only handles; the sibling index is what changes the order on
    // screen.
    for (const Handle<WarehouseItem>& item : m_LstHaveItem) item->Object().SetSiblingIndex(place++);
    m_ObjSortBg->SetActive(false);
    m_TxtSortType->SetText(std::string(label));
}

}  // namespace Torvane::Game
