/*
 * Turns saved records into the cards of the preparation screen, and taps into events. Neither type
 * writes to the record: a tap on a slot sends its index, a tap on a candidate sends its card's id,
 * and StartBattlePanel acts on both. The panel answers a choice with ChooseWeaponFinishEvent, on
 * which a candidate compares its id with the record again. Slots are filled anew after each
 * choice, while a candidate is bound once and destroyed with its list.
 */
#include "game/screens/battle/StartBattleItems.h"

#include "engine/ui/controls/Button.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/tutorial/TestGuideMgr.h"
#include "pellam/kernel/EventSystem.h"

namespace Torvane::Game {

void StartBattleChooseItem::Describe(Engine::Fields<StartBattleChooseItem>& fields) {
    fields.Required("m_ObjChoose", &StartBattleChooseItem::m_ObjChoose);
    fields.Required("m_ObjChooseMask", &StartBattleChooseItem::m_ObjChooseMask);
    fields.Required("m_BtnChoose", &StartBattleChooseItem::m_BtnChoose);
    fields.Required("m_PropCard", &StartBattleChooseItem::m_PropCard);
}

void StartBattleChooseItem::OnUIInit() {
    m_BtnChoose->clicked.Add({this, &StartBattleChooseItem::OnClickChoose});
    m_PropCard->OnUIInit();
}

void StartBattleChooseItem::Init(const std::shared_ptr<PropSaveData>& record, int index) {
    Reset(index, record != nullptr);
    if (!record) return;
    // A slot is filled again after each choice. isFirstInit can stay true, because the card itself
    // subscribes just once.
    m_PropCard->Init(*record, /*withoutUpgrade=*/true, /*isFirstInit=*/true);
    // Only a filled first weapon slot offers these tutorial steps. Their action is the slot's own
    // tap, which sends index 1 and so brings up the weapon list.
    if (index != kFirstWeapon) return;
    for (const auto step : {TestGuideMgr::Type::FirstChooseSecondWeapon, TestGuideMgr::Type::FirstChooseWeapon}) {
        TestGuideMgr::S()->TriggerTestGuide({this, &StartBattleChooseItem::OnClickChoose},
                                            Args{step, m_BtnChoose->GetObject()});
    }
}

void StartBattleChooseItem::Init(const std::shared_ptr<BasementSaveData>& factory, int index) {
    Reset(index, factory != nullptr);
    if (factory) m_PropCard->Init(*factory, /*withoutUpgrade=*/true, /*isFirstInit=*/true);
}

void StartBattleChooseItem::Choose(int index) {
    // The selected slot can't be tapped again. With index 2 the second weapon slot is marked and
    // disabled, and slots 0 and 1 stay tappable.
    m_BtnChoose->SetInteractive(index != m_Index);
    m_ObjChoose->SetActive(index == m_Index);
}

void StartBattleChooseItem::OnClickChoose() { Events::Send(ChooseStartBattleTitleEvent{m_Index}); }

void StartBattleChooseItem::Reset(int index, bool isFilled) {
    m_Index = index;
    // The mark stays off until the panel calls Choose, which must therefore follow each Init.
    m_ObjChoose->SetActive(false);
    m_ObjChooseMask->SetActive(isFilled);
    m_PropCard->Object().SetActive(isFilled);
}

void StartBattlePropItem::Describe(Engine::Fields<StartBattlePropItem>& fields) {
    fields.Required("m_ObjChoose", &StartBattlePropItem::m_ObjChoose);
    fields.Required("m_BtnChoose", &StartBattlePropItem::m_BtnChoose);
    fields.Required("m_PropCard", &StartBattlePropItem::m_PropCard);
}

template <class Record>
void StartBattlePropItem::Bind(const std::shared_ptr<Record>& record) {
    // Handlers are added, not replaced, so a second Bind would send each tap twice.
    m_BtnChoose->clicked.Add({this, &StartBattlePropItem::OnClickChoose});
    m_PropCard->OnUIInit();
    m_Events.Listen(this, &StartBattlePropItem::OnChooseWeaponFinish);
    m_ObjChoose->SetActive(false);
    m_PropCard->Object().SetActive(record != nullptr);
    if (!record) return;
    m_PropCard->Init(*record, /*withoutUpgrade=*/false, /*isFirstInit=*/true);
    ShowChoose();
}

void StartBattlePropItem::Init(const std::shared_ptr<BasementSaveData>& factory) { Bind(factory); }

void StartBattlePropItem::Init(const std::shared_ptr<PropSaveData>& record) { Bind(record); }

void StartBattlePropItem::ShowChoose() { m_ObjChoose->SetActive(IsChosen()); }

bool StartBattlePropItem::IsChosen() const {
    const GameData& data = *PlayerInfoMgr::data();
    const int id = m_PropCard->id;
    return id == data.chooseFriend || id == data.chooseWeapon1 || id == data.chooseWeapon2;
}

void StartBattlePropItem::OnClickChoose() { Events::Send(ChooseWeaponEvent{m_PropCard->id}); }

// The list is rebuilt on each tab change, so a destroyed candidate must stop listening.
void StartBattlePropItem::OnDestroy() { m_Events.Clear(); }

}  // namespace Torvane::Game
