/*
 * Presents one factory's record on its front and turns clicks on its buttons into purchases. Init
 * binds the buttons, fills in the fixed texts and subscribes to events; from then on purchases and
 * events lead to UpdateLvInfo, while Tick refreshes the turbo bar and OnLateUpdate switches off
 * what is out of sight. The level display and the notice share the strings m_UIdps and m_UItime,
 * which hold the figures last read and so let the notice set old beside new. Init has to come
 * before the calls that read m_Data.
 */
#include "game/world/idle/BasementView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/UIID.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/BasementData.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDPropBase.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/world/staging/Staging.h"
#include "pellam/kernel/CustomExtensions.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/tables/TDLanguage.h"
#include "pellam/ui/FloatMessage.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

using BigIntToShortHelper::BigToShortString;

constexpr int kGuidedFactory = 0;
constexpr float kSliderSeconds = 0.2f;
constexpr float kNoticeSeconds = 5;
constexpr float kUnlockEffectSeconds = 1.5f;

void Refuse(std::string_view reasonKey) {
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(reasonKey));
    AudioMgr::S()->PlaySound("sound_refuse");
}

}  // namespace

void BasementView::Describe(Engine::Fields<BasementView>& fields) {
    fields.Required("m_ObjLock", &BasementView::m_ObjLock);
    fields.Required("m_BtnUnlock", &BasementView::m_BtnUnlock);
    fields.Required("m_TxtUnlockPrice", &BasementView::m_TxtUnlockPrice);
    fields.Required("m_TxtLockName", &BasementView::m_TxtLockName);
    fields.Required("m_ObjUnlock", &BasementView::m_ObjUnlock);
    fields.Required("m_TxtBaseName", &BasementView::m_TxtBaseName);
    fields.Required("m_TxtBaseLv", &BasementView::m_TxtBaseLv);
    fields.Required("m_TxtBaseAtk", &BasementView::m_TxtBaseAtk);
    fields.Required("m_TxtBaseSpeed", &BasementView::m_TxtBaseSpeed);
    fields.Required("m_ImgLvSlider", &BasementView::m_ImgLvSlider);
    fields.Required("m_BtnUpgrade", &BasementView::m_BtnUpgrade);
    fields.Required("m_TxtUpgradePrice", &BasementView::m_TxtUpgradePrice);
    fields.Required("m_BtnSystem", &BasementView::m_BtnSystem);
    fields.Required("m_TrsTurboRoot", &BasementView::m_TrsTurboRoot);
    fields.Required("m_ObjTurboUI", &BasementView::m_ObjTurboUI);
    fields.Required("m_ObjTurboHint", &BasementView::m_ObjTurboHint);
    fields.Required("m_ObjHeader", &BasementView::m_ObjHeader);
    fields.Required("m_ObjUpgradeInfo", &BasementView::m_ObjUpgradeInfo);
    fields.Required("m_AnimInfo", &BasementView::m_AnimInfo);
    fields.Required("m_SpIcon", &BasementView::m_SpIcon);
    fields.Required("m_TxtOldAtk", &BasementView::m_TxtOldAtk);
    fields.Required("m_TxtNewAtk", &BasementView::m_TxtNewAtk);
    fields.Required("m_TxtOldTime", &BasementView::m_TxtOldTime);
    fields.Required("m_TxtNewTime", &BasementView::m_TxtNewTime);
    fields.Required("m_ObjTips", &BasementView::m_ObjTips);
    fields.Required("m_ParUseCoin", &BasementView::m_ParUseCoin);
    fields.Required("m_ObjRedPoint", &BasementView::m_ObjRedPoint);
}

void BasementView::Init(std::shared_ptr<BasementData> data) {
    m_Data = std::move(data);
    m_Canvas = Engine::Canvas::Of(Object());
    m_BtnUnlock->clicked.Add({this, &BasementView::OnClickUnlcok});
    m_BtnUpgrade->clicked.Add({this, &BasementView::OnClickUpgrade});
    m_BtnSystem->clicked.Add({this, &BasementView::OnClickSystem});

    const auto& record = *PlayerInfoMgr::data();
    // At the start the tip shows only after a loss, and only on the factory whose weapon is the
    // chosen one in the record.
    m_ObjTips->SetActive(record.isLose && m_Data->saveData->weaponBaseId == record.chooseWeapon1);
    m_ObjUpgradeInfo->SetActive(false);
    m_ObjRedPoint->SetActive(false);
    UpdateUIShow();
    UpdateCommonUI();

    const TDBasement& config = *m_Data->config;
    const BigInteger price(config.unlockPrice());
    m_TxtLockName->SetText(Format("{0} Factory", config.name()));
    m_TxtUnlockPrice->SetText(price.IsZero() ? TDLanguageTable::Get("free") : BigToShortString(price));
    m_TxtBaseName->SetText(config.name());
    // Also fills m_UIdps and m_UItime, which the first notice shows as its old figures.
    ShowLevel();

    m_LstTrubo.clear();
    for (const Handle<SceneObject>& segment : m_TrsTurboRoot->GetChildren()) {
        m_LstTrubo.push_back(segment->GetComponent<Engine::Image>());
        segment->SetActive(false);
    }
    // Matches the segments just switched off and the hint switched on below, so that Tick can skip
    // its loop while nothing is lit.
    m_LitTurbo = 0;
    m_ObjTurboHint->SetActive(true);

    m_Events.Listen(this, &BasementView::OnUpdateBasement);
    m_Events.Listen(this, &BasementView::OnUpdateBasementProp);
    m_Events.Listen(this, &BasementView::OnGuideGetButtonPos);
    if (config.iD() == kGuidedFactory) OfferGuideSteps();
}

void BasementView::OfferGuideSteps() {
    // A factory bought before its step came up leaves nothing to point at: a copy of the hidden button would offer to
    // sell it again. The step counts as done, and the ones after it follow.
    if (IsUnlocked()) {
        TestGuideMgr::S()->PassTestGuide(TestGuideMgr::Type::FirstUnlcokFriend);
    } else {
        TestGuideMgr::S()->TriggerTestGuide({this, &BasementView::OnClickUnlcok},
                                            {TestGuideMgr::Type::FirstUnlcokFriend, m_BtnUnlock->GetObject()});
    }
    TestGuideMgr::S()->TriggerTestGuide({this, &BasementView::OnClickUpgrade},
                                        {TestGuideMgr::Type::FirstUpgradeFriend, m_BtnUpgrade->GetObject()});
}

// Most of the factories are out of sight at any time, and a canvas that is off costs neither layout nor drawing.
// While the middle of the storey is below the screen, only its ceiling shows, over the bottom bar, and the header
// that hangs there would float alone over the earth; it comes with the room.
void BasementView::OnLateUpdate() {
    constexpr float kFarthestSeen = 0.8f;  // From the middle of the screen to the view's, in screen heights.
    const Handle<Engine::Camera> camera = Engine::Camera::GetMain();
    if (!m_Canvas || !camera) return;
    // The height runs from 0 at the bottom of the screen to 1 at the top. At -0.2 the distance is
    // 0.7, so the canvas stays on without its header; at 1.2 both are on; at 1.4 the distance is
    // 0.9 and the canvas is off.
    const float middle = camera->WorldToViewport(Object().GetPosition()).y;
    m_Canvas->SetEnabled(std::abs(middle - 0.5f) < kFarthestSeen);
    m_ObjHeader->SetActive(middle > 0);
}

void BasementView::OnDestroy() {
    // The subscriptions and both timers call back into this view, so none of them may outlive it.
    m_Events.Clear();
    Timer::CancelAndClear(m_TimerUpdateUI);
    Timer::CancelAndClear(m_TimerUpgradeInfo);
}

void BasementView::Tick(float /*fDeltaTime*/) {
    m_ObjTurboUI->SetActive(m_Data->isTurbo);
    // The segments light up from the first, one for each tap that the turbo holds, and all of them while it runs.
    // They change only now and then, so the loop over them is spared while the count stays.
    const float taps = m_Data->turbo() / Define::TRUBO_ONCE;
    // With 2.5 taps held, 0, 1 and 2 pass the test and three segments are lit, so a tap partly
    // used up still counts. At 0 none is lit and the hint returns.
    std::size_t lit = 0;
    while (lit < m_LstTrubo.size() && (m_Data->isTurbo || taps > static_cast<float>(lit))) ++lit;
    if (std::exchange(m_LitTurbo, lit) == lit) return;
    for (std::size_t i = 0; i < m_LstTrubo.size(); ++i) m_LstTrubo[i]->Object().SetActive(i < lit);
    m_ObjTurboHint->SetActive(lit == 0);
}

void BasementView::UpdateLvInfo() {
    // Has to run before ShowLevel, which overwrites the stored figures: the notice would otherwise
    // show the new ones on both sides. Level 1 is tested separately, so an unlocking is announced
    // whether or not it counts as a stage.
    if (IsUnlocked() && (m_Data->saveData->IsUpStage() || m_Data->saveData->lv == 1)) ShowUpgradeInfo();
    ShowLevel();
    // A level bought while the notice is still up moves its new figures along, so they agree with the bar beside it.
    if (m_ObjUpgradeInfo->IsActiveSelf()) {
        m_TxtNewAtk->SetText(m_UIdps);
        m_TxtNewTime->SetText(m_UItime);
    }
}

void BasementView::Unlcok() {
    // The effect still lies over the unlock button, where UpdateCommonUI put it. That method also
    // hides it, so the move to the upgrade button waits 1.5 seconds and leaves the effect time to
    // be seen.
    Staging::ShowEffect(m_ParUseCoin);
    UpdateUIShow();
    UpdateLvInfo();
    Timer::CancelAndClear(m_TimerUpdateUI);
    m_TimerUpdateUI = Timer::S()->Post2Scale({this, [this](int) { UpdateCommonUI(); }}, kUnlockEffectSeconds);
}

// Unlike Init, this doesn't compare the chosen weapon, so which view gets the call is up to the
// caller.
void BasementView::ShowTips() { m_ObjTips->SetActive(PlayerInfoMgr::data()->isLose); }

void BasementView::OnClickUnlcok() {
    // The factory's own answer to its unlock comes through the event, in Unlcok.
    const PurchaseResult result = UnlockFactory(*m_Data->saveData);
    if (result == PurchaseResult::TooFewCoins) return Refuse("not_enough_coin");
    if (result == PurchaseResult::Done) AudioMgr::S()->PlaySound("sound_unlock");
}

void BasementView::OnClickUpgrade() {
    BasementSaveData& factory = *m_Data->saveData;
    switch (BuyFactoryLevel(factory, FactoryCounter::World)) {
        case PurchaseResult::Done: break;
        case PurchaseResult::AtLimit: return Refuse("max_lv");
        case PurchaseResult::TooFewCoins: return Refuse("not_enough_coin");
        // Other results, such as that for a locked factory, end here without a message, a sound or
        // an effect.
        default: return;
    }
    // The purchase is done by now, so IsUpStage speaks of the level just reached.
    AudioMgr::S()->PlaySound(factory.IsUpStage() ? "sound_star" : "sound_upgrade");
    Staging::ShowEffect(m_ParUseCoin);
    UpdateLvInfo();
}

void BasementView::OnClickSystem() {
    UIMgr::S()->OpenPanel(UIID::UpgradePropPanel, {true, m_Data->saveData->id, true});
}

bool BasementView::IsUnlocked() const { return m_Data->saveData->lv > 0; }

void BasementView::UpdateUIShow() {
    m_ObjUnlock->SetActive(IsUnlocked());
    m_ObjLock->SetActive(!IsUnlocked());
}

// Asks m_ObjUnlock and not the record which button counts, so UpdateUIShow has to run first.
void BasementView::UpdateCommonUI() {
    Staging::HideEffect(m_ParUseCoin);
    const auto button = m_ObjUnlock->IsActiveSelf() ? m_BtnUpgrade : m_BtnUnlock;
    m_ParUseCoin->Object().SetPosition(button->Object().GetPosition());
}

// Stores the current figures, whatever the name says; they become the old ones once the record
// changes. A locked factory gets the text NULL for both. A time of 2.46 reads 2.5.
void BasementView::UpdateOldInfo() {
    BasementSaveData& factory = *m_Data->saveData;
    m_UIdps = IsUnlocked() ? Format("{0}/s", BigToShortString(factory.GetAtkDps())) : "NULL";
    m_UItime = IsUnlocked() ? Format("{0:F1}", factory.GetTime()) : "NULL";
}

void BasementView::ShowLevel() {
    const BasementSaveData& factory = *m_Data->saveData;
    // Stops a slide still under way from an earlier level, so that two don't move the same slider
    // at once.
    Engine::Tweens::KillAll(m_ImgLvSlider);
    Engine::Tweens::Slide(m_ImgLvSlider, factory.GetUpStageFilled(), kSliderSeconds);

    UpdateOldInfo();
    m_TxtBaseLv->SetText(factory.lv == m_Data->config->maxLv() ? "LV.MAX" : Format("LV.{0}", factory.lv));
    m_TxtBaseAtk->SetText(m_UIdps);
    m_TxtBaseSpeed->SetText(m_UItime);
    m_TxtUpgradePrice->SetText(BigToShortString(factory.GetUpgradePrice()));
}

void BasementView::ShowUpgradeInfo() {
    m_ObjUpgradeInfo->SetActive(false);
    m_ObjUpgradeInfo->SetActive(true);
    CustomExtensions::PlayAnim(m_AnimInfo, m_Data->saveData->lv == 1 ? "UnlockBasement" : "UpdateBasement");
    m_SpIcon->SetSprite(PropMgr::S()->GetRoleIconSprite(m_Data->weaponData()->resConfig()->iD()));

    // The strings still hold the figures of the last refresh. They go out as old, UpdateOldInfo
    // reads the record, and the same two strings go out as new: 10/s as old, say, and 12/s as new.
    // The first notice after an unlocking therefore has NULL as its old figures.
    m_TxtOldAtk->SetText(m_UIdps);
    m_TxtOldTime->SetText(m_UItime);
    UpdateOldInfo();
    m_TxtNewAtk->SetText(m_UIdps);
    m_TxtNewTime->SetText(m_UItime);

    // Without this, the timer of an earlier notice would hide the new one before its 5 seconds are
    // over.
    Timer::CancelAndClear(m_TimerUpgradeInfo);
    m_TimerUpgradeInfo =
        Timer::S()->Post2Scale({this, [this](int) { m_ObjUpgradeInfo->SetActive(false); }}, kNoticeSeconds);
}

void BasementView::OnUpdateBasement(const UpdateBasementEvent& event) {
    // The event carries a factory's id, and a view whose factory has another one ignores it.
    if (event.value == m_Data->saveData->id) UpdateLvInfo();
}

void BasementView::OnUpdateBasementProp(const UpdateBasementPropEvent& /*event*/) { m_ObjRedPoint->SetActive(false); }

}  // namespace Torvane::Game
