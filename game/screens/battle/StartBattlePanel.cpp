/*
 * Runs the preparation screen as a loop through the saved record. A tap on a candidate or slot
 * arrives as an event; the panel writes a choice to GameData, and ShowSlots reads all three slots
 * back from there and tells the candidates to refresh their marks. m_ChooseIndex decides which
 * slot the next candidate goes into, so it must match the list on show: friends for slot 0,
 * weapons for 1 and 2. StartUI offers the tutorial steps one frame after the slots or the weapon
 * list were rebuilt.
 */
#include "game/screens/battle/StartBattlePanel.h"

#include <algorithm>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/battle/StartBattleItems.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/home/HomeCover.h"
#include "game/tables/TDLevel.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/widgets/PopupPanel.h"

namespace Torvane::Game {
namespace {

using Slot = StartBattleChooseItem;
using Step = TestGuideMgr::Type;

}  // namespace

void StartBattlePanel::Describe(Engine::Fields<StartBattlePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &StartBattlePanel::m_Atlas);
    fields.Required("m_CardTemplate", &StartBattlePanel::m_CardTemplate);
    fields.Required("m_BtnClose", &StartBattlePanel::m_BtnClose);
    fields.Required("m_BtnFight", &StartBattlePanel::m_BtnFight);
    fields.Required("m_BtnPerson", &StartBattlePanel::m_BtnPerson);
    fields.Required("m_BtnWeapon", &StartBattlePanel::m_BtnWeapon);
    fields.Required("m_ItemFriend", &StartBattlePanel::m_ItemFriend);
    fields.Required("m_ItemWeapon1", &StartBattlePanel::m_ItemWeapon1);
    fields.Required("m_ItemWeapon2", &StartBattlePanel::m_ItemWeapon2);
    fields.Required("m_ListLayout", &StartBattlePanel::m_ListLayout);
    fields.Required("m_TxtDay", &StartBattlePanel::m_TxtDay);
    fields.Required("m_TxtStrength", &StartBattlePanel::m_TxtStrength);
    fields.Optional("m_LstItem", &StartBattlePanel::m_LstItem);
    fields.Required("m_ObjBossDay", &StartBattlePanel::m_ObjBossDay);
    fields.Required("m_ObjNoCandidate", &StartBattlePanel::m_ObjNoCandidate);
    fields.Required("m_ObjPersonLit", &StartBattlePanel::m_ObjPersonLit);
    fields.Required("m_ObjWeaponLit", &StartBattlePanel::m_ObjWeaponLit);
}

void StartBattlePanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &StartBattlePanel::HideSelfWithAnim});
    m_BtnFight->clicked.Add({this, &StartBattlePanel::OnClickFight});
    m_BtnPerson->clicked.Add({this, &StartBattlePanel::OnClickPerson});
    m_BtnWeapon->clicked.Add({this, &StartBattlePanel::OnClickWeapon});
    // Wires the slots' buttons and cards once, before ShowSlots first fills them.
    for (const Handle<Slot>& slot : {m_ItemFriend, m_ItemWeapon1, m_ItemWeapon2}) slot->OnUIInit();
}

void StartBattlePanel::OnPanelOpen(const Args& /*args*/) {
    // This still selects the slot of the previous opening. OnClickPerson below moves to the friend
    // slot and fills the list before the routine started here resumes in the next frame.
    ShowSlots();

    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    // Kept for OnClickFight, which pays by the same level that the screen shows.
    m_LevelConfig = TDLevelTable::GetData(day);
    m_TxtDay->SetText(Format("DAY.{0}", day));
    m_TxtStrength->SetText(Base::ToString(BattleStaminaPrice(*m_LevelConfig)));
    m_ObjBossDay->SetActive(m_LevelConfig->isBoss());

    RegisterEvent(this, &StartBattlePanel::OnChooseStartBattleTitle);
    RegisterEvent(this, &StartBattlePanel::OnChooseWeapon);
    OnClickPerson();
    SetHomeCovered(true);

    // All three steps hang on the fight button, and their action is the same as its tap, payment
    // included.
    for (const Step step : {Step::FirstStartFight, Step::SecondStartFight, Step::ThirdStartFight}) {
        TestGuideMgr::S()->TriggerTestGuide({this, &StartBattlePanel::OnClickFight},
                                            Args{step, m_BtnFight->GetObject()});
    }
}

void StartBattlePanel::OnClose() { SetHomeCovered(false); }

void StartBattlePanel::OnChooseWeapon(const ChooseWeaponEvent& event) {
    GameData& data = *PlayerInfoMgr::data();
    // The event carries just an id, so the selected slot decides whether it is taken as a friend
    // or a weapon. With m_ChooseIndex 2 and id 7, ChooseWeapon2(7) is called.
    switch (m_ChooseIndex) {
        case Slot::kFriend: data.ChooseFriend(event.value); break;
        case Slot::kFirstWeapon: data.ChooseWeapon1(event.value); break;
        case Slot::kSecondWeapon: data.ChooseWeapon2(event.value); break;
    }
    ShowSlots();
}

void StartBattlePanel::OnChooseStartBattleTitle(const ChooseStartBattleTitleEvent& event) {
    // Showing the weapon list selects slot 1, so ChooseItem has to come second. For a tap on slot
    // 2 the selection goes from 1 to 2.
    event.value == Slot::kFriend ? OnClickPerson() : OnClickWeapon();
    ChooseItem(event.value);
}

void StartBattlePanel::OnClickPerson() { ShowCandidates(PropMgr::S()->GetUnlockFriendData(), Slot::kFriend); }

void StartBattlePanel::OnClickWeapon() {
    ShowCandidates(PropMgr::S()->GetHavePropsByType(Define::PropType::Weapon), Slot::kFirstWeapon);
    StartRoutine(StartUI());
}

void StartBattlePanel::OnClickFight() {
    // The scene change would be dropped, and the stamina paid for nothing.
    if (SceneLogicMgr::S()->isLoading()) return;

    // Paying comes before anything is hidden, so a refusal leaves the screen open with its
    // choices.
    if (PayForBattle(*m_LevelConfig) != PurchaseResult::Done) return ShowRefusal("Not enough strength");
    HideSelfWithAnim();
    SceneLogicMgr::S()->ChangeScene(SceneEnum::FpsMap01);
}

void StartBattlePanel::ShowSlots() {
    const GameData& data = *PlayerInfoMgr::data();
    m_ItemFriend->Init(data.GetChooseFriend(), Slot::kFriend);
    m_ItemWeapon1->Init(data.GetChooseWeapon1(), Slot::kFirstWeapon);
    m_ItemWeapon2->Init(data.GetChooseWeapon2(), Slot::kSecondWeapon);
    // Sent after the record has changed, as the candidates compare their ids with it.
    SendEvent<ChooseWeaponFinishEvent>();
    // Init has cleared the marks of all slots, so the selection is shown again.
    ChooseItem(m_ChooseIndex);
    StartRoutine(StartUI());
}

void StartBattlePanel::ChooseItem(int index) {
    for (const Handle<Slot>& slot : {m_ItemFriend, m_ItemWeapon1, m_ItemWeapon2}) slot->Choose(index);
    m_ChooseIndex = index;
}

template <class Record>
void StartBattlePanel::ShowCandidates(const std::vector<std::shared_ptr<Record>>& records, int slot) {
    const bool isFriend = slot == Slot::kFriend;
    m_BtnPerson->SetInteractive(!isFriend);
    m_ObjPersonLit->SetActive(isFriend);
    m_BtnWeapon->SetInteractive(isFriend);
    m_ObjWeaponLit->SetActive(!isFriend);
    m_ObjNoCandidate->SetActive(records.empty());

    // The member is emptied before the cards go, so it holds none that is already destroyed.
    for (const auto& item : std::exchange(m_LstItem, {})) Engine::DestroyNow(item->GetObject());
    for (const auto& record : records) m_LstItem.emplace_back(AddListItem(m_CardTemplate, m_ListLayout))->Init(record);
    // Init sets each card's dps, so sorting has to wait until here. Strengths 40, 90, 40 become
    // 90, 40, 40, and equal ones keep the order of the records. The scene children still stand in
    // order of creation, which the next loop corrects.
    std::ranges::stable_sort(m_LstItem, std::greater(), [](const auto& item) { return item->card()->dps; });
    for (int place = 0; const auto& item : m_LstItem) item->Object().SetSiblingIndex(place++);

    if (const auto list = m_ListLayout->GetComponentInParents<Engine::ScrollArea>()) list->SetVerticalShare(1);
    ChooseItem(slot);
}

Engine::Routine StartBattlePanel::StartUI() {
    co_await Engine::NextFrame{};  // By then the cards have their places.
    // Without candidates there is no card that a step could point at.
    if (m_LstItem.empty()) co_return;

    const Handle<StartBattlePropItem> first = m_LstItem.front();
    const Handle<PropCardItemBase> card = first->card();
    // A card that is in a slot already stays where it is, since choosing it again would only shuffle the slots. Its
    // tap refreshes them all the same, which offers the next step.
    const auto choose = [this](const Handle<StartBattlePropItem>& item) {
        // Decided when the step is offered, not at the tap. ShowSlots starts this routine again,
        // and so does a real choice by way of OnChooseWeapon.
        return item->IsChosen() ? Run<>{this, &StartBattlePanel::ShowSlots}
                                : Run<>{item, &StartBattlePropItem::OnClickChoose};
    };
    TestGuideMgr& guide = *TestGuideMgr::S();
    // The weapon to take along is one that isn't carried yet, however strong the carried ones have grown.
    const auto fresh = std::ranges::find_if(m_LstItem, [](const auto& item) { return !item->IsChosen(); });
    // With strengths 90, 70, 50 and the 90 already carried, this is the 70. If every candidate is
    // carried, the strongest one serves, and its action just refreshes the slots.
    const Handle<StartBattlePropItem> taken = fresh == m_LstItem.end() ? first : *fresh;
    guide.TriggerTestGuide(choose(taken), Args{Step::FirstChooseNewWeapom, taken->GetObject()});
    guide.TriggerTestGuide({}, Args{Step::FirstWeaponTips});
    guide.TriggerTestGuide(choose(first), Args{Step::FirstClickWeapon, first->GetObject()});
    // The candidates are bound with their upgrade button shown, unlike the slots, so the step has
    // a button to point at.
    guide.TriggerTestGuide({card, &PropCardItemBase::OnClickUpgrade},
                           Args{Step::FirstClickWeaponUpgrade, card->btnUpgrade()->GetObject()});
}

}  // namespace Torvane::Game
