/*
 * Shows the player's level, experience, balances and clips, read straight from the player record.
 * OnUIInit publishes the instance and wires the buttons, and OnOpen draws everything once before
 * listening for changes. The count and experience events serve only as signals: their contents are
 * ignored and the record is read again, so a sender must change the record first.
 */
#include "game/screens/home/TopInfoPanel.h"

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/UIID.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/ui/FloatMessage.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

using BigIntToShortHelper::BigToShortString;

constexpr float kExpSeconds = 0.5f;
constexpr float kLevelUpSeconds = 0.1f;

}  // namespace

void TopInfoPanel::Describe(Engine::Fields<TopInfoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &TopInfoPanel::m_Atlas);
    fields.Required("m_BtnSetting", &TopInfoPanel::m_BtnSetting);
    fields.Required("m_TxtCoin", &TopInfoPanel::m_TxtCoin);
    fields.Required("m_TxtDiamond", &TopInfoPanel::m_TxtDiamond);
    fields.Required("m_TxtStrength", &TopInfoPanel::m_TxtStrength);
    fields.Required("m_TxtPlayerLv", &TopInfoPanel::m_TxtPlayerLv);
    fields.Required("m_ImgExp", &TopInfoPanel::m_ImgExp);
    fields.Required("m_BtnAddCoin", &TopInfoPanel::m_BtnAddCoin);
    fields.Required("m_BtnDiamond", &TopInfoPanel::m_BtnDiamond);
    fields.Required("m_BtnStrength", &TopInfoPanel::m_BtnStrength);
    fields.Required("m_ObjLvBg", &TopInfoPanel::m_ObjLvBg);
    fields.Required("m_ObjClipBg", &TopInfoPanel::m_ObjClipBg);
    fields.Required("m_TxtWeapon", &TopInfoPanel::m_TxtWeapon);
    fields.Required("m_TxtAccessories", &TopInfoPanel::m_TxtAccessories);
    fields.Required("m_TxtClothes", &TopInfoPanel::m_TxtClothes);
    fields.Required("m_ObjMaxStamino", &TopInfoPanel::m_ObjMaxStamino);
}

void TopInfoPanel::ShowSetting(bool isShow) { m_BtnSetting->Object().SetActive(isShow); }

// The stamina button stays in both states. The settings button follows this switch too, which
// overrides an earlier ShowSetting.
void TopInfoPanel::SetGamingState(bool isGaming) {
    m_BtnAddCoin->Object().SetActive(!isGaming);
    m_BtnDiamond->Object().SetActive(!isGaming);
    ShowSetting(!isGaming);
}

void TopInfoPanel::ShowClip(bool isShow) { m_ObjClipBg->SetActive(isShow); }

void TopInfoPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    s_Instance = this;
    m_BtnSetting->clicked.Add([] { UIMgr::S()->OpenTopPanel(UIID::SettingPanel); });
    m_BtnDiamond->clicked.Add([] { UIMgr::S()->OpenPanel(UIID::WarehousePanel); });
    m_BtnStrength->clicked.Add({this, &TopInfoPanel::ShowStaminaTip});
}

void TopInfoPanel::OnOpen() {
    AbstractPanel::OnOpen();
    // Drawn by hand once, because the events below tell only of changes that come after the
    // opening.
    UpdateCounts();
    UpdateExp();
    ShowClip(false);
    RegisterEvent<PropCountEvent>({this, [this](const PropCountEvent&) { UpdateCounts(); }});
    RegisterEvent<PlayerExpEvent>({this, [this](const PlayerExpEvent&) { UpdateExp(); }});
}

void TopInfoPanel::UpdateCounts() {
    const GameData& data = *PlayerInfoMgr::data();
    m_TxtCoin->SetText(BigToShortString(data.GetCoins()));
    m_TxtDiamond->SetText(BigToShortString(data.diamondCounts));
    m_TxtStrength->SetText(Format("{0}/{1}", data.staminaCounts, Define::MAX_SAMINA));
    // The mark for full stamina also stays on when the count is above the maximum.
    m_ObjMaxStamino->SetActive(data.staminaCounts >= Define::MAX_SAMINA);
    m_TxtWeapon->SetText(Base::ToString(data.weaponClip));
    m_TxtAccessories->SetText(Base::ToString(data.accessoriesClip));
    m_TxtClothes->SetText(Base::ToString(data.clothesClip));
}

void TopInfoPanel::UpdateExp() {
    namespace Tweens = Engine::Tweens;
    const GameData& data = *PlayerInfoMgr::data();
    m_TxtPlayerLv->SetText(Base::ToString(data.currentPlayerLevel));

    const float share = BigIntToShortHelper::BarShare(data.GetExp(), data.GetMaxExp());
    // Experience can arrive while the bar is still moving. Without this the old slide would
    // compete with the new one, and its pending reset to 0 could strike in the middle of it. The
    // new slide starts from wherever the bar stopped.
    Tweens::KillAll(m_ImgExp);
    const Engine::Sequence fill = Tweens::MakeSequence();
    // Compares the new share with what the bar shows now. From 0.8 to 0.3 it slides to 1 in 0.1
    // seconds, drops to 0 and climbs to 0.3 in 0.5 seconds; from 0.3 to 0.8 it only slides.
    if (share < m_ImgExp->GetValue()) {
        // A level was gained: the bar runs to its end and starts again.
        fill.Then(Tweens::Slide(m_ImgExp, 1, kLevelUpSeconds)).Call({this, [this] { m_ImgExp->SetValue(0); }});
    }
    fill.Then(Tweens::Slide(m_ImgExp, share, kExpSeconds));
}

void TopInfoPanel::ShowStaminaTip() {
    // The same limit as for the full mark in UpdateCounts, so the tip and the mark agree. The
    // remaining time is asked for only when stamina is below it.
    const bool isFull = PlayerInfoMgr::data()->staminaCounts >= Define::MAX_SAMINA;
    FloatMessage::S()->ShowMsg(isFull ? "Your stamina is full."
                                      : Format("Recover in {0} seconds.", PropMgr::S()->leftTime()));
}

}  // namespace Torvane::Game
