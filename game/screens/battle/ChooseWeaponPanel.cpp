/*
 * Lists the player's weapons and puts the tapped one into the marked slot. A row doesn't touch the
 * save data itself: it sends ChooseWeaponEvent, and the panel, which knows the marked slot, stores
 * the choice, redraws the slots and rows and then tells the rest of the game. When opened from a
 * battle it also holds game time still, and closing it sets the time scale back to 1.
 */
#include "game/screens/battle/ChooseWeaponPanel.h"

#include <array>

#include "engine/app/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/ListItems.h"

namespace Torvane::Game {
namespace {

// By the remainder of a weapon's id.
constexpr std::array<Color, 3> kRowColors{{{1 / 255.f, 194 / 255.f, 223 / 255.f},
                                           {171 / 255.f, 222 / 255.f, 37 / 255.f},
                                           {204 / 255.f, 37 / 255.f, 254 / 255.f}}};

}  // namespace

void ChooseListItem::Describe(Engine::Fields<ChooseListItem>& fields) {
    fields.Required("m_BtnChoose", &ChooseListItem::m_BtnChoose);
    fields.Required("m_TxtBtn", &ChooseListItem::m_TxtBtn);
    fields.Required("m_ImgIcon", &ChooseListItem::m_ImgIcon);
    fields.Required("m_ObjLock", &ChooseListItem::m_ObjLock);
    fields.Required("m_TxtLv", &ChooseListItem::m_TxtLv);
    fields.Required("m_TxtName", &ChooseListItem::m_TxtName);
    fields.Required("m_TxtAtk", &ChooseListItem::m_TxtAtk);
    fields.Required("m_TxtIas", &ChooseListItem::m_TxtIas);
    fields.Required("m_TxtTips", &ChooseListItem::m_TxtTips);
    fields.Required("m_ImgColorBg", &ChooseListItem::m_ImgColorBg);
}

// The record has to be stored first, since WeaponData is built from it and the button's state is
// read from it. A level of zero or below means locked: the weapon is listed but can't be chosen.
void ChooseListItem::Init(std::shared_ptr<PropSaveData> record) {
    m_BtnChoose->clicked.Add({this, &ChooseListItem::OnClickChoose});
    m_Data = std::move(record);
    m_WeaponData = std::make_shared<WeaponData>(*m_Data);

    m_ObjLock->SetActive(m_Data->lv <= 0);
    m_ImgIcon->SetSprite(PropMgr::S()->GetIconSprite(m_Data->id));
    m_TxtLv->SetText(Format("LV.{0}", m_Data->lv));
    m_TxtName->SetText(m_WeaponData->resConfig()->name());
    m_TxtAtk->SetText(BigIntToShortHelper::BigToShortString(m_WeaponData->realAtk()));
    m_TxtIas->SetText(Format("{0}s", m_WeaponData->iAS()));
    m_TxtTips->SetText(m_WeaponData->resConfig()->tips());
    // With three colours, id 7 leaves 1 and takes the second. std::ssize is signed, so a negative
    // id leaves a negative remainder, which the check keeps away from the array.
    if (const auto color = m_Data->id % std::ssize(kRowColors); color >= 0) m_ImgColorBg->SetColor(kRowColors[color]);
    UpdateButton();
}

// Works from the save data, so it has to run again after each choice. Being in a slot goes before
// being locked in the label, and either one turns the button off.
void ChooseListItem::UpdateButton() {
    const GameData& data = *PlayerInfoMgr::data();
    const bool isUsed = m_Data->id == data.chooseWeapon1 || m_Data->id == data.chooseWeapon2;
    const bool isLocked = m_Data->lv <= 0;
    m_TxtBtn->SetText(isUsed ? "Using" : isLocked ? "Lock" : "Switch");
    m_BtnChoose->SetInteractive(!isUsed && !isLocked);
}

void ChooseListItem::OnClickChoose() { Events::Send(ChooseWeaponEvent{m_Data->id}); }

void ChooseWeaponItem::Describe(Engine::Fields<ChooseWeaponItem>& fields) {
    fields.Required("m_BtnChoose", &ChooseWeaponItem::m_BtnChoose);
    fields.Required("m_ImgIcon", &ChooseWeaponItem::m_ImgIcon);
    fields.Required("m_ObjChoose", &ChooseWeaponItem::m_ObjChoose);
    fields.Required("m_ObjNone", &ChooseWeaponItem::m_ObjNone);
    fields.Required("m_ObjIconBg", &ChooseWeaponItem::m_ObjIconBg);
}

// An empty slot leaves the icon's sprite alone and only swaps what is shown around it.
void ChooseWeaponItem::ShowChooseWeapon(int id) {
    const bool isEmpty = id == Define::INVALID_ID;
    m_ObjIconBg->SetActive(!isEmpty);
    m_ObjNone->SetActive(isEmpty);
    if (!isEmpty) m_ImgIcon->SetSprite(PropMgr::S()->GetIconSprite(id));
}

void ChooseWeaponItem::SettChoose(bool chosen) {
    // More than a display state: OnChooseWeapon reads this flag to find the slot to fill.
    isChoose = chosen;
    m_ObjChoose->SetActive(chosen);
}

void ChooseWeaponPanel::Describe(Engine::Fields<ChooseWeaponPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &ChooseWeaponPanel::m_Atlas);
    fields.Required("m_BtnClose", &ChooseWeaponPanel::m_BtnClose);
    fields.Required("m_TrsList", &ChooseWeaponPanel::m_TrsList);
    fields.Required("m_LstItemObj", &ChooseWeaponPanel::m_LstItemObj);
    fields.Required("m_Weapon1", &ChooseWeaponPanel::m_Weapon1);
    fields.Required("m_Weapon2", &ChooseWeaponPanel::m_Weapon2);
    fields.Optional("m_LstItem", &ChooseWeaponPanel::m_LstItem);
}

void ChooseWeaponPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &ChooseWeaponPanel::OnClickClose});
    // A tap on a slot only moves the mark. Nothing is stored until a row is tapped.
    m_Weapon1->m_BtnChoose->clicked.Add({this, [this] { SelectSlot(false); }});
    m_Weapon2->m_BtnChoose->clicked.Add({this, [this] { SelectSlot(true); }});
}

void ChooseWeaponPanel::OnOpen() {
    PopupPanel::OnOpen();
    ShowSlots();
    // The first slot starts out marked, so a row tapped straight away fills that one.
    SelectSlot(false);
    for (const auto& record : PropMgr::S()->GetHavePropsByType(Define::PropType::Weapon)) {
        m_LstItem.emplace_back(AddListItem(m_LstItemObj, m_TrsList))->Init(record);
    }
    RegisterEvent(this, &ChooseWeaponPanel::OnChooseWeapon);
}

void ChooseWeaponPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    // Only the presence of an argument counts, not its value: Args{false} would stop the game too.
    isFps = !args.empty();
}

// Covers the ways of closing that don't go through OnClickClose, so that the game isn't left
// standing still.
void ChooseWeaponPanel::OnClose() { Engine::Time::SetScale(1); }

void ChooseWeaponPanel::OnPanelShowComplete() {
    PopupPanel::OnPanelShowComplete();
    // A scene change waits in game time.
    if (isFps && !SceneLogicMgr::S()->isLoading()) Engine::Time::SetScale(0);
}

// The choice is stored before anything is redrawn or sent, because the slots, the rows and the
// listeners all read it back from the save data.
void ChooseWeaponPanel::OnChooseWeapon(const ChooseWeaponEvent& event) {
    const int id = event.value;
    GameData& data = *PlayerInfoMgr::data();
    // SelectSlot keeps the two flags opposite, so looking at the second slot is enough.
    m_Weapon2->isChoose ? data.ChooseWeapon2(id) : data.ChooseWeapon1(id);
    ShowSlots();  // A choice for one slot can move a weapon into the other.
    // Each row is refreshed, not just the tapped one, since the weapon that left a slot can be
    // chosen again.
    for (const auto& row : m_LstItem) row->UpdateButton();
    // Sent before ChangeWeaponEvent: GamingPanel reloads its two weapon buttons on this one, and
    // then looks for the id of the next among them.
    SendEvent<ChooseWeaponFinishEvent>();
    // This is the first slot's weapon, even when the second slot was filled.
    SendEvent(ChangeWeaponEvent{data.chooseWeapon1});
}

void ChooseWeaponPanel::OnClickClose() {
    HideSelfWithAnim();
    // Game time runs again as soon as the panel starts to leave, without waiting for OnClose.
    Engine::Time::SetScale(1);
}

// The one place that moves the mark, which keeps exactly one slot chosen.
void ChooseWeaponPanel::SelectSlot(bool isSecond) {
    m_Weapon1->SettChoose(!isSecond);
    m_Weapon2->SettChoose(isSecond);
}

void ChooseWeaponPanel::ShowSlots() {
    m_Weapon1->ShowChooseWeapon(PlayerInfoMgr::data()->chooseWeapon1);
    m_Weapon2->ShowChooseWeapon(PlayerInfoMgr::data()->chooseWeapon2);
}

}  // namespace Torvane::Game
