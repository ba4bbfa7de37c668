/*
 * Draws the state of a shooting battle and turns taps into events or panels. OnOpen puts each
 * control into its starting state, registers for the events and then reports that the HUD is open.
 * After that, health, ammunition, progress and the weapon in hand follow events, while the time
 * bar is read from FpsBattleData at each update. The enemies' progress and the boss's health share
 * one slider, and FpsBattleData's isBoss decides which of them may move it.
 */
#include "game/screens/battle/GamingPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/tables/TDPropBase.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/RoleData.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/battle/roles/RoleBase.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;
using BigIntToShortHelper::BigToShortFloat;
using BigIntToShortHelper::BigToShortString;

constexpr float kBarSeconds = 0.5f;
constexpr float kHurtSeconds = 0.5f;
// The tutorial's battle can't be left.
constexpr int kDayWithoutPause = 1;

bool IsPlayer(int entity) { return entity == FpsBattleData::S()->playerId; }

}  // namespace

void ChangeWeaponItem::Describe(Engine::Fields<ChangeWeaponItem>& fields) {
    fields.Optional("m_Atlas", &ChangeWeaponItem::m_Atlas);
    fields.Required("m_BtnChoose", &ChangeWeaponItem::m_BtnChoose);
    fields.Required("m_ObjChoose", &ChangeWeaponItem::m_ObjChoose);
    fields.Required("m_ImgIcon", &ChangeWeaponItem::m_ImgIcon);
    fields.Required("m_TxtName", &ChangeWeaponItem::m_TxtName);
}

void ChangeWeaponItem::UIInit() { m_BtnChoose->clicked.Add({this, &ChangeWeaponItem::OnClickChoose}); }

// An empty slot leaves config null, which hides the button and also tells OnFpsChangeWeapon to
// pass it over. As a hidden button gets no taps, OnClickChoose can use config without a check.
void ChangeWeaponItem::InitWeapon(int id, bool isChoose) {
    config = id == Define::INVALID_ID ? nullptr : TDPropBaseTable::GetData(id);
    Object().SetActive(config != nullptr);
    if (!config) return;
    Choose(isChoose);
    m_ImgIcon->SetSprite(PropMgr::S()->GetIconWhiteSprite(id));
    // Has to follow SetSprite, since the size is taken from the sprite in place.
    m_ImgIcon->SetNativeSize();
    m_TxtName->SetText(config->name());
}

void ChangeWeaponItem::Choose(bool isChoose) {
    // The weapon in hand can't be picked again.
    m_BtnChoose->SetInteractive(!isChoose);
    m_ObjChoose->SetActive(isChoose);
}

// Doesn't mark itself. The mark moves when the event reaches OnFpsChangeWeapon, so it is handled
// in the same way when ChooseWeaponPanel sends the change.
void ChangeWeaponItem::OnClickChoose() {
    AudioMgr::S()->PlaySoundShoot("S_WEP_Aim_In");
    Events::Send(ChangeWeaponEvent{config->iD()});
}

void GamingPanel::Describe(Engine::Fields<GamingPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Optional("m_Atlas", &GamingPanel::m_Atlas);
    fields.Required("m_BtnPause", &GamingPanel::m_BtnPause);
    fields.Required("m_BtnReload", &GamingPanel::m_BtnReload);
    fields.Required("m_BtnChooseWeapon", &GamingPanel::m_BtnChooseWeapon);
    fields.Required("m_TxtClip", &GamingPanel::m_TxtClip);
    fields.Required("m_TxtLevel", &GamingPanel::m_TxtLevel);
    fields.Required("m_TxtPlayerHp", &GamingPanel::m_TxtPlayerHp);
    fields.Required("m_ImgHp", &GamingPanel::m_ImgHp);
    fields.Required("m_ObjBehurt", &GamingPanel::m_ObjBehurt);
    fields.Required("m_SliderLevelProgress", &GamingPanel::m_SliderLevelProgress);
    fields.Required("m_TxtLevelProgress", &GamingPanel::m_TxtLevelProgress);
    fields.Required("m_SliderTimeProgress", &GamingPanel::m_SliderTimeProgress);
    fields.Required("m_ObjBoss", &GamingPanel::m_ObjBoss);
    fields.Required("m_LstWeapon", &GamingPanel::m_LstWeapon);
    fields.Required("m_ObjBossFill", &GamingPanel::m_ObjBossFill);
    fields.Required("m_ImgClip", &GamingPanel::m_ImgClip);
}

void GamingPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnPause->clicked.Add([] { UIMgr::S()->OpenTopPanel(UIID::GameSettingPanel); });
    m_BtnReload->clicked.Add([] { Events::Send<ReloadClipEvent>(); });
    // The argument tells ChooseWeaponPanel that it was opened from a battle, which makes it stop
    // game time.
    m_BtnChooseWeapon->clicked.Add([] { UIMgr::S()->OpenPanel(UIID::ChooseWeaponPanel, Args{true}); });
    for (const auto& weapon : m_LstWeapon) weapon->UIInit();
}

// The starting values are set before the handlers are registered, so they can't overwrite what an
// event has brought.
void GamingPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    GameData& data = *PlayerInfoMgr::data();
    data.isLose = false;

    m_TxtLevel->SetText(Format("day {0}", data.currentIdleLevel));
    // Stands until the first health event for the player brings the real number.
    m_TxtPlayerHp->SetText("100");
    m_SliderLevelProgress->SetValue(1);
    m_SliderTimeProgress->SetValue(1);
    m_TxtLevelProgress->SetText("100%");
    m_ObjBoss->SetActive(false);
    m_ObjBossFill->SetActive(false);
    m_BtnPause->Object().SetActive(data.currentIdleLevel != kDayWithoutPause);
    m_ObjBehurt->Object().SetActive(false);
    m_BtnChooseWeapon->Object().SetActive(false);
    ShowWeapons();

    RegisterEvent(this, &GamingPanel::OnRoleActBehurt);
    RegisterEvent<RoleHpChangeEvent>(
        {this, [this](const RoleHpChangeEvent& e) { OnRoleHpChange(e.entity, e.isBoss); }});
    // Shares the handler for health changes, so the boss's bar can appear as soon as the boss is
    // named, before it has been hit.
    RegisterEvent<RoleIsBossEvent>({this, [this](const RoleIsBossEvent& e) { OnRoleHpChange(e.entity, e.isBoss); }});
    RegisterEvent(this, &GamingPanel::OnUpdateLevelProgress);
    RegisterEvent(this, &GamingPanel::OnUpdateClipNum);
    RegisterEvent(this, &GamingPanel::OnFpsChangeWeapon);
    RegisterEvent<ChooseWeaponFinishEvent>({this, [this](const ChooseWeaponFinishEvent&) { ShowWeapons(); }});
    DataAnalysisMgr::S()->CustomEvent("play_map_battle", data.currentIdleLevel);
    // Goes last, so that whatever is sent in answer to it finds the handlers in place.
    SendEvent<GamingPanelOpenedEvent>();
}

void GamingPanel::OnUpdate() {
    const FpsBattleData& battle = *FpsBattleData::S();
    m_SliderTimeProgress->SetValue(battle.levelTime / battle.levelMaxTime);
}

void GamingPanel::OnRoleActBehurt(const HurtEvent& event) {
    if (!IsPlayer(event.entity)) return;
    m_ObjBehurt->Object().SetActive(true);
    m_ObjBehurt->SetAlpha(1);
    // A fade still running from the last hit would go on lowering the alpha that was just set to
    // 1, so it is ended before the new one starts.
    Tweens::KillAll(m_ObjBehurt);
    Tweens::Fade(m_ObjBehurt, 0, kHurtSeconds);
}

// A change for anyone but the player counts only if the battle is in its boss phase and the entity
// is itself a boss. Ordinary enemies have no bar here.
void GamingPanel::OnRoleHpChange(int entity, bool isBoss) {
    if (IsPlayer(entity)) {
        ShowPlayerHp(entity);
    } else if (FpsBattleData::S()->isBoss && isBoss) {
        ShowBossHp(entity);
    }
}

void GamingPanel::OnUpdateLevelProgress(const LevelProgressEvent& /*event*/) {
    const FpsBattleData& battle = *FpsBattleData::S();
    // From here on the slider belongs to ShowBossHp, and a late kill must not pull it back to the
    // enemies' count.
    if (battle.isBoss) return;
    // With 5 of 20 enemies dead this is 0.25, and the slider moves to 0.75. The casts matter, as a
    // division of whole numbers would give 0 until the last kill.
    const float dead = static_cast<float>(battle.deadEnemyCount) / static_cast<float>(battle.ememyCount);
    SlideProgress(1 - dead);
    // Should more enemies die than were counted, say 21 of 20, the share left would be below zero.
    // The text then keeps its last value.
    if (dead <= 1) m_TxtLevelProgress->SetText(Format("{0:P}", 1 - dead));
}

void GamingPanel::OnUpdateClipNum(const ClipNumEvent& event) {
    m_TxtClip->SetText(Format("{0}/{1}", event.left, event.clipSize));
    // With 12 of 30 rounds left the image is filled to 0.4. A clip size of zero is raised to 1,
    // which avoids a division by zero.
    m_ImgClip->SetFillAmount(static_cast<float>(event.left) / static_cast<float>(std::max(event.clipSize, 1)));
}

void GamingPanel::OnFpsChangeWeapon(const ChangeWeaponEvent& event) {
    // An id that neither button holds clears both marks.
    for (const auto& weapon : m_LstWeapon) weapon->Choose(weapon->config && weapon->config->iD() == event.value);
}

// Needs two entries in m_LstWeapon, as at() throws otherwise. The first weapon is marked as the
// one in hand, which agrees with the ChangeWeaponEvent that ChooseWeaponPanel sends right after
// its choice.
void GamingPanel::ShowWeapons() {
    m_LstWeapon.at(0)->InitWeapon(PlayerInfoMgr::data()->chooseWeapon1, true);
    m_LstWeapon.at(1)->InitWeapon(PlayerInfoMgr::data()->chooseWeapon2, false);
}

void GamingPanel::ShowPlayerHp(int entityId) {
    const auto player = EntityMgr::S()->FindEntity(entityId).As<FpsPlayerBase>();
    // If the entity can't be found or isn't an FpsPlayerBase, the last health stays on screen.
    if (!player) return;
    const EntityData& data = *player->playerData();
    m_TxtPlayerHp->SetText(data.hp().ToString());
    Tweens::KillAll(m_ImgHp);
    // The text shows the full number, while the bar needs only the ratio, for which both big
    // numbers are turned into floats.
    Tweens::Fill(m_ImgHp, BigToShortFloat(data.hp()) / BigToShortFloat(data.maxHp()), kBarSeconds);
}

// The switch to the boss's look comes before the entity is looked up, so it happens even if the
// lookup fails. The time bar is hidden as well.
void GamingPanel::ShowBossHp(int entityId) {
    m_ObjBoss->SetActive(true);
    m_ObjBossFill->SetActive(true);
    m_SliderTimeProgress->Object().SetActive(false);
    const auto boss = EntityMgr::S()->FindEntity(entityId).As<RoleBase>();
    if (!boss) return;
    const EntityData& data = *boss->roleData();
    SlideProgress(BigIntToShortHelper::BarShare(data.hp(), data.maxHp()));
    m_TxtLevelProgress->SetText(Format("{0} / {1}", BigToShortString(data.hp()), BigToShortString(data.maxHp())));
}

void GamingPanel::SlideProgress(float share) {
    // Progress can change again within the half second of a slide. Two slides at once would pull
    // the bar towards different ends, so only the newest is kept.
    Tweens::KillAll(m_SliderLevelProgress);
    Tweens::Slide(m_SliderLevelProgress, share, kBarSeconds);
}

}  // namespace Torvane::Game
