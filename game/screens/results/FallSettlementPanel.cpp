/*
 * Settles a battle once and then walks the player through the rewards. OnPanelOpen settles and
 * picks the chest and places, the opening clip calls OnCardDivergent to deal the backs, and
 * OnCardsLanded swaps them for real cards. Turning every card or using the step button leads to
 * SwitchBtn, which offers the collect button. OnClickGet then confirms the rewards and starts the
 * delayed way home. The reward and position lists run in parallel and must keep the same length
 * and order.
 */
#include "game/screens/results/FallSettlementPanel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/app/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/controls/Button.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/core/scenes/SceneLogicMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/results/ChestQuality.h"
#include "game/screens/results/FallWeaponItem.h"
#include "game/tables/TDPropBase.h"
#include "game/tutorial/TestGuideMgr.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/Timer.h"
#include "pellam/kernel/extensions/TimeExtensions.h"

namespace Torvane::Game {
namespace {

// Scaling and moving share this length, and OnCardDivergent relies on that to know when all the
// backs have landed.
constexpr float kDealSeconds = 0.5f;
// Long enough for the icons to reach the top bar.
constexpr float kCollectSeconds = 1.5f;
constexpr Vector3 kCardOffset{0, 0, -30};
// The layer "3DBox", which only the chest's own camera sees.
constexpr int kChestLayer = 13;

// Gives indexes into m_PaiRootLst, which therefore needs 12 entries. Two rewards use places 1 and
// 2. No rewards, or more than five, give no places, and so no cards are dealt.
std::vector<int> PlacesFor(std::size_t rewardCount) {
    switch (rewardCount) {
        case 1: return {0};
        case 2: return {1, 2};
        case 3: return {3, 4, 5};
        case 4: return {3, 4, 6, 7};
        case 5: return {0, 8, 9, 10, 11};
        default: return {};
    }
}

}  // namespace

void FallSettlementPanel::Describe(Engine::Fields<FallSettlementPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnStepClick", &FallSettlementPanel::m_BtnStepClick);
    fields.Required("m_BtnGet", &FallSettlementPanel::m_BtnGet);
    fields.Required("m_ImgBg", &FallSettlementPanel::m_ImgBg);
    fields.Required("m_ImgBg2", &FallSettlementPanel::m_ImgBg2);
    fields.Required("m_ImgBg3", &FallSettlementPanel::m_ImgBg3);
    fields.Required("m_RImgBoxOpenAnim", &FallSettlementPanel::m_RImgBoxOpenAnim);
    fields.Required("m_GoConsumeItem", &FallSettlementPanel::m_GoConsumeItem);
    fields.Required("m_GoWeaponItem", &FallSettlementPanel::m_GoWeaponItem);
    fields.Required("m_Atlas", &FallSettlementPanel::m_Atlas);
    fields.Required("m_PaiRootLst", &FallSettlementPanel::m_PaiRootLst);
    fields.Required("m_GoCardLst", &FallSettlementPanel::m_GoCardLst);
    fields.Required("m_GoBoxLst", &FallSettlementPanel::m_GoBoxLst);
    // When it is left out the speed stays 0 and the background doesn't drift.
    fields.Optional("m_OffsetSpeed", &FallSettlementPanel::m_OffsetSpeed);
}

void FallSettlementPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnStepClick->clicked.Add({this, &FallSettlementPanel::OnClickStep});
    m_BtnGet->clicked.Add({this, &FallSettlementPanel::OnClickGet});
}

void FallSettlementPanel::OnPanelOpen(const Args& args) {
    // The controller is created further down and not reset in this class, so its presence marks
    // the battle as settled.
    if (m_FallSettlementCtrl) return;  // Being opened again must not pay again.

    m_LevelResult = args.TryGet<Define::LevelResult>(0).value_or(m_LevelResult);
    const int day = PlayerInfoMgr::data()->currentIdleLevel;
    // A defeat doesn't consult the level table at all.
    m_Quality =
        m_LevelResult == Define::LevelResult::Victory ? TDLevelTable::GetData(day)->quality() : kDefeatChestQuality;
    m_FallInfoLst = m_FallSettlementCtrl.emplace().FallSettlement(day, m_LevelResult);

    for (const int place : PlacesFor(m_FallInfoLst.size())) m_CurPaiRootLst.push_back(m_PaiRootLst.at(place));
    ShowChest();
    // Only as many backs are shown as there are places, so m_GoCardLst must hold at least five.
    for (std::size_t i = 0; i < m_CurPaiRootLst.size(); ++i) m_GoCardLst.at(i)->SetActive(true);
    RegisterEvent(this, &FallSettlementPanel::OnClickResultCard);
}

void FallSettlementPanel::OnClose() {
    for (const Handle<SceneObject>& chest : m_GoBoxLst) {
        if (chest) chest->SetActive(false);
    }
}

void FallSettlementPanel::OnUpdate() {
    if (!m_OffFlag) return;
    m_OffsetVec += Vector2(1, -1) * m_OffsetSpeed * Engine::Time::Delta();
    m_ImgBg3->GetMaterial()->SetTextureOffset("_MainTex", m_OffsetVec);
}

bool FallSettlementPanel::OnClipEvent(std::string_view method) {
    if (method != "OnCardDivergent") return false;
    OnCardDivergent();
    return true;
}

void FallSettlementPanel::ShowChest() {
    const auto color = ChestColor(m_Quality);
    // Leaves the sprites alone for a quality outside 1 to 3, and also guards the index below:
    // quality 2 is "blue" and takes chest 1 of the list.
    if (!color) return;
    m_ImgBg->SetSprite(FindSprite(Format("choujiang_Bg_{0}@2x", *color)));
    m_ImgBg2->SetSprite(FindSprite(Format("choujiang_down_Bg_{0}@2x", *color)));
    const Handle<SceneObject> chest = m_GoBoxLst.at(m_Quality - 1);
    chest->SetActive(true);
    chest->SetLayerWithChildren(kChestLayer);
}

void FallSettlementPanel::OnCardDivergent() {
    // An Animator that is still enabled could write the same transforms as the tweens below.
    GetComponent<Engine::Animator>()->SetEnabled(false);
    // Without places there would be no tween to wait for, and the panel would never reach its
    // buttons.
    if (m_CurPaiRootLst.empty()) return OnCardsLanded();

    Engine::Tween last;
    for (std::size_t i = 0; i < m_CurPaiRootLst.size(); ++i) {
        const Handle<SceneObject> back = m_GoCardLst[i];
        back->SetLocalScale(Vector3(0));
        Engine::Tweens::Scale(back, 1, kDealSeconds).SetEase(Engine::Ease::OutCubic);
        last = Engine::Tweens::MoveLocal(back, m_CurPaiRootLst[i]->GetLocalPosition(), kDealSeconds)
                   .SetEase(Engine::Ease::OutBack);
    }
    // The tweens start together and last equally long, so the last one can stand for them all.
    last.WhenDone({this, &FallSettlementPanel::OnCardsLanded});
}

void FallSettlementPanel::OnCardsLanded() {
    // Must come before the test of m_CardCount below, which it fills.
    OnGenerateCard();
    for (const Handle<SceneObject>& back : m_GoCardLst) back->SetActive(false);
    m_BtnStepClick->Object().SetActive(true);
    m_OffFlag = true;
    // With no card to turn, no click could ever complete the count, so collecting is offered at
    // once.
    if (m_CardCount == 0) SwitchBtn();
}

// Adds one position for each reward, whatever happens to its card. Six rewards have no places, so
// all six positions are the chest's. Of three rewards where one has no card, all three get a
// position, but m_CardCount is 2.
void FallSettlementPanel::OnGenerateCard() {
    for (std::size_t i = 0; i < m_FallInfoLst.size(); ++i) {
        if (i >= m_CurPaiRootLst.size()) {
            m_FallPosLst.push_back(m_RImgBoxOpenAnim->Object().GetPosition());
        } else if (const Handle<SceneObject> card = MakeCard(m_FallInfoLst[i], m_CurPaiRootLst[i])) {
            ++m_CardCount;
            // Set before the position is read, so that the stored point includes the offset.
            card->SetLocalPosition(kCardOffset);
            m_FallPosLst.push_back(card->GetPosition());
        } else {
            m_FallPosLst.push_back(m_CurPaiRootLst[i]->GetPosition());
        }
    }
}

Handle<SceneObject> FallSettlementPanel::MakeCard(const FallInfo& reward, Handle<SceneObject> place) {
    using enum Define::PropType;
    const auto row = TDPropBaseTable::GetData(reward.iD);
    if (!row) return nullptr;

    Handle<SceneObject> card;
    // Weapons have a card of their own. The range test below depends on the order of PropType,
    // where a value placed between Coin and Stamina would get the consumable card. Other types
    // return an empty handle.
    if (row->type() == Weapon) {
        card = AddListItem(m_GoWeaponItem, place);
        card->GetComponent<FallWeaponItem>()->Init(reward.iD, reward.count, reward.star, reward.haveProp, m_Atlas);
    } else if (row->type() >= Coin && row->type() <= Stamina) {
        card = AddListItem(m_GoConsumeItem, place);
        card->GetComponent<FallConsumeItem>()->Init(reward.iD, reward.count, reward.star, m_Atlas);
    }
    return card;
}

void FallSettlementPanel::OnClickResultCard(const ClickResultCardEvent& /*event*/) {
    // Equality lets the switch happen on the turn that completes the count: with three cards, on
    // the third.
    if (++m_Index == m_CardCount) SwitchBtn();
}

void FallSettlementPanel::OnClickStep() {
    // Collecting is offered here without m_Index having reached m_CardCount.
    SwitchBtn();
    SendEvent<ClickResultStepEvent>();
}

void FallSettlementPanel::SwitchBtn() {
    m_BtnStepClick->Object().SetActive(false);
    m_BtnGet->Object().SetActive(true);
    // The step speaks of a won weapon, so a defeat, or a victory without one, leaves it for a later day. It points at
    // the collect button, so that the tap that closes it also collects.
    if (BringsNewWeapon())
        TestGuideMgr::S()->TriggerTestGuide({this, &FallSettlementPanel::OnClickGet},
                                            Args{TestGuideMgr::Type::FirstGetWeapon, m_BtnGet->GetObject()});
}

bool FallSettlementPanel::BringsNewWeapon() const {
    return m_LevelResult == Define::LevelResult::Victory &&
           std::ranges::any_of(m_FallInfoLst, [](const FallInfo& reward) {
               // A reward whose row can't be found doesn't count as a weapon.
               const auto row = TDPropBaseTable::GetData(reward.iD);
               return !reward.haveProp && row && row->type() == Define::PropType::Weapon;
           });
}

void FallSettlementPanel::OnClickGet() {
    // Hidden at once, because the panel stays open through the delay and a second tap would
    // confirm the rewards again.
    m_BtnGet->Object().SetActive(false);
    m_FallSettlementCtrl->FallConfirm(m_FallInfoLst, m_FallPosLst);
    // Makes the top bar read the balances again.
    SendEvent<PropCountEvent>();
    CloseGame();
}

void FallSettlementPanel::CloseGame() {
    // The way home must not depend on the panel still being there.
    const auto goHome = [panel = Handle<FallSettlementPanel>(this)] {
        SceneLogicMgr::S()->ChangeScene(SceneEnum::Home);
        if (panel) panel->CloseSelfPanel();
        AdsMgr::S()->PlayInterAd("CloseGame", {}, PlayerInfoMgr::data()->currentIdleLevel);
    };
    // The wait leaves the collected icons time to fly before the scene changes.
    CustomExtensions::CallWithDelay(Timer::S(), goHome, kCollectSeconds);
}

}  // namespace Torvane::Game
