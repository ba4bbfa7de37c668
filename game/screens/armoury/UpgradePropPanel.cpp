/*
 * Shows one factory or weapon with its model, level, price, stars and stats, and sells its next
 * level. Opening fills either m_RoleSavedata or m_PropSaveData and sets the other to null, and the
 * later steps choose their path by which one is set. Models are posed on the stage of
 * RenderCamMgr, whose texture the panel displays. After a sale a factory is redrawn directly, a
 * weapon through UpdateWeaponEvent. The names of loaded models gather in m_LstResName until
 * OnClose releases them.
 */
#include "game/screens/armoury/UpgradePropPanel.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/UIID.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/Purchases.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/screens/cards/ListItems.h"
#include "game/screens/cards/WeaponSystemPropInfo.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDPropBase.h"
#include "game/tutorial/TestGuideMgr.h"
#include "game/widgets/PopupPanel.h"
#include "game/world/fx/RenderCamMgr.h"
#include "game/world/idle/BasementRole.h"
#include "pellam/resources/audio/AudioMgr.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

// Poses a copy in the local space of the stage's root, so that turning the root carries every copy
// with it.
Handle<SceneObject> PutOnStage(const Engine::Template& model, Vector3 position, Vector3 degrees, float scale) {
    const Handle<SceneObject> copy = model.Instantiate(RenderCamMgr::S()->transFreaksRoot());
    copy->SetLocalPosition(position);
    copy->SetLocalEuler(degrees);
    copy->SetLocalScale(Vector3(scale));
    return copy;
}

}  // namespace

void UpgradePropPanel::Describe(Engine::Fields<UpgradePropPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Atlas", &UpgradePropPanel::m_Atlas);
    fields.Required("m_BtnClose", &UpgradePropPanel::m_BtnClose);
    fields.Required("m_BtnLast", &UpgradePropPanel::m_BtnLast);
    fields.Required("m_BtnNext", &UpgradePropPanel::m_BtnNext);
    fields.Required("m_BtnUpgrade", &UpgradePropPanel::m_BtnUpgrade);
    fields.Required("m_BtnAdvance", &UpgradePropPanel::m_BtnAdvance);
    fields.Required("m_RowImgae", &UpgradePropPanel::m_RowImgae);
    fields.Required("m_ObjInfoBg", &UpgradePropPanel::m_ObjInfoBg);
    fields.Required("m_TrsStars", &UpgradePropPanel::m_TrsStars);
    fields.Required("m_ObjUpgradeRedpoint", &UpgradePropPanel::m_ObjUpgradeRedpoint);
    fields.Required("m_ObjAdvanceRedpoint", &UpgradePropPanel::m_ObjAdvanceRedpoint);
    fields.Required("m_TrsValueRoot", &UpgradePropPanel::m_TrsValueRoot);
    fields.Required("m_ObjValueItem", &UpgradePropPanel::m_ObjValueItem);
    fields.Required("m_TxtName", &UpgradePropPanel::m_TxtName);
    fields.Required("m_TxtLv", &UpgradePropPanel::m_TxtLv);
    fields.Required("m_TxtUpgradePrice", &UpgradePropPanel::m_TxtUpgradePrice);
    fields.Required("m_TxtAdvancePrice", &UpgradePropPanel::m_TxtAdvancePrice);
    fields.Required("m_TxtAdvancePriceTitle", &UpgradePropPanel::m_TxtAdvancePriceTitle);
    fields.Required("m_TxtClip", &UpgradePropPanel::m_TxtClip);
    fields.Required("m_TxtQuality", &UpgradePropPanel::m_TxtQuality);
    fields.Required("m_SldCilp", &UpgradePropPanel::m_SldCilp);
    fields.Required("m_ImgQuality", &UpgradePropPanel::m_ImgQuality);
    fields.Required("m_ParUpgrade", &UpgradePropPanel::m_ParUpgrade);
}

void UpgradePropPanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &UpgradePropPanel::OnClickClose});
    m_BtnLast->clicked.Add({this, &UpgradePropPanel::OnClickLast});
    m_BtnNext->clicked.Add({this, &UpgradePropPanel::OnClickNext});
    m_BtnUpgrade->clicked.Add({this, &UpgradePropPanel::OnClickUpgrade});
    m_BtnAdvance->clicked.Add({this, &UpgradePropPanel::OnClickAdvance});
}

// Takes three arguments: whether the item is a factory, its id, and whether the world UI's effects
// go off while the panel is open. With fewer, no item is chosen and ShowItem isn't run.
void UpgradePropPanel::OnPanelOpen(const Args& args) {
    ClosingPanel::OnPanelOpen(args);
    RenderCamMgr::S()->ClearAllModel();
    m_ParUpgrade->Object().SetActive(false);
    if (args.size() >= 3) {
        GameData& record = *PlayerInfoMgr::data();
        m_IsRole = args.Get<bool>(0);
        // One record is looked up and the other is cleared, so an item of the other kind from an
        // earlier opening can't linger.
        m_RoleSavedata = m_IsRole ? record.basementDatas.GetData(args.Get<int>(1)) : nullptr;
        m_PropSaveData = m_IsRole ? nullptr : record.propDatas.GetData(args.Get<int>(1));
        ShowItem();
        // Only ever raises the flag: a second opening with false, before any close, must not lose
        // the need to turn the effects on again in OnClose.
        m_ChangeEffect |= args.Get<bool>(2);
        if (m_ChangeEffect) WorldUIPanel::S()->SetEffectState(false);
    }
    m_RowImgae->SetTexture(RenderCamMgr::S()->GetTexture());
    // Drops the subscription of an earlier opening, or OnUpdateWeapon could run twice for one
    // event.
    UnRegisterAllEvent();
    RegisterEvent(this, &UpgradePropPanel::OnUpdateWeapon);
}

void UpgradePropPanel::OnPanelShowComplete() {
    ClosingPanel::OnPanelShowComplete();
    StartRoutine(StartUI());
}

Engine::Routine UpgradePropPanel::StartUI() {
    // The guide is offered one frame after the panel is fully shown. It receives the button's own
    // handler, so the tutorial goes through the same purchase as a click.
    co_await Engine::NextFrame{};
    TestGuideMgr::S()->TriggerTestGuide({this, &UpgradePropPanel::OnClickUpgrade},
                                        {TestGuideMgr::Type::FirstUpgradeWeapon, m_BtnUpgrade->GetObject()});
}

void UpgradePropPanel::OnClickClose() {
    // The copy of the last slide outlasts its motion, so it is removed before the panel animates
    // away.
    m_Slide.DropCopy();
    HideSelfWithAnim();
}

void UpgradePropPanel::OnClose() {
    ClosingPanel::OnClose();
    // The stage and the world's UI are both tested here, since either may be missing when the
    // panel closes.
    if (const auto stage = RenderCamMgr::Existing()) stage->CloseLight();
    // The list is emptied as it is taken, so a second close releases nothing again. A model loaded
    // twice is listed twice and released twice.
    for (const std::string& name : std::exchange(m_LstResName, {})) ReleasePageRes(name);
    if (std::exchange(m_ChangeEffect, false) && WorldUIPanel::S()) WorldUIPanel::S()->SetEffectState(true);
}

void UpgradePropPanel::OnUpdateWeapon(const UpdateWeaponEvent& /*event*/) {
    // The event's content isn't looked at: the shown weapon is redrawn whichever one changed, and
    // a shown factory is left alone.
    if (m_PropSaveData) UpdateWeaponInfo();
}

void UpgradePropPanel::OnClickUpgrade() {
    // Reads as: a factory sells its level, otherwise a weapon does if there is one. With neither,
    // the click does nothing.
    if (m_RoleSavedata ? SellFactoryLevel(*m_RoleSavedata) : m_PropSaveData && SellWeaponLevel()) {
        // Only a factory is redrawn here; a weapon's figures are redrawn by OnUpdateWeapon when
        // its event arrives.
        if (m_IsRole) UpdateRoleInfo();
        // OnPanelOpen left the particles' object inactive, so it is switched on before they play.
        m_ParUpgrade->Object().SetActive(true);
        m_ParUpgrade->Play();
        // Its words praise the upgrade, so a refused one doesn't bring it.
        TestGuideMgr::S()->TriggerTestGuide([] { UIMgr::S()->ClosePanelAsUIID(UIID::UpgradePropPanel); },
                                            {TestGuideMgr::Type::FirstCloseWeaponUpgrade, m_BtnClose->GetObject()});
    }
}

bool UpgradePropPanel::SellWeaponLevel() {
    if (!Answer(BuyWeaponLevel(*m_PropSaveData))) return false;
    AudioMgr::S()->PlaySound("sound_upgrade");
    return true;
}

void UpgradePropPanel::OnClickAdvance() {
    // Only a weapon has a star screen to open. UpdateRoleInfo also hides this button for a
    // factory.
    if (m_PropSaveData) UIMgr::S()->OpenPanel(UIID::UpgradePropStarPanel, Args{m_PropSaveData->id, false});
}

void UpgradePropPanel::SetMoveCloneInfo(bool isNext) {
    const auto factory =
        m_RoleSavedata ? PlayerInfoMgr::data()->basementDatas.GetData(FindNeighbourFactory(m_RoleSavedata->id, isNext))
                       : nullptr;
    const auto weapon = m_PropSaveData ? FindNeighbourWeapon(isNext) : nullptr;
    // The same item comes back when it is the only one, or when the shown weapon isn't in the
    // list. Leaving here, before the stage is cleared, keeps its model in view.
    if (factory == m_RoleSavedata && weapon == m_PropSaveData) return;

    RenderCamMgr::S()->ClearAllModel();
    m_RoleSavedata = factory;
    m_PropSaveData = weapon;
    // The stage can show only the new model.
    m_Slide.Start(m_ObjInfoBg, m_BtnLast, m_BtnNext, isNext)->FindDescendant("RawImage")->SetActive(false);
    // Has to follow the slide's start: Start copies the block as it stands, with the old texts,
    // and only then may the block be refilled.
    ShowItem();
}

std::shared_ptr<PropSaveData> UpgradePropPanel::FindNeighbourWeapon(bool isNext) const {
    const auto weapons = PropMgr::S()->GetHavePropsByType(Define::PropType::Weapon);
    // This compares pointers, not ids, so it finds the weapon only if the list holds the very
    // record that the panel holds. Otherwise the shown weapon is kept.
    const auto shown = std::ranges::find(weapons, m_PropSaveData);
    if (shown == weapons.end()) return m_PropSaveData;
    // Goes round at both ends. With three weapons, back from index 0 gives (0 + 2) % 3 = 2 and on
    // from index 2 gives (2 + 1) % 3 = 0. Adding the size less one, instead of taking one away,
    // keeps the sum from falling below zero.
    return weapons[(shown - weapons.begin() + (isNext ? 1 : weapons.size() - 1)) % weapons.size()];
}

void UpgradePropPanel::ShowItem() {
    if (m_RoleSavedata) {
        UpdateRoleModel();
        UpdateRoleInfo();
    } else if (m_PropSaveData) {
        UpdateWeaponModel();
        UpdateWeaponInfo();
    }
}

std::shared_ptr<Engine::Template> UpgradePropPanel::LoadModel(const std::string& name) {
    // Noted before the load, so OnClose releases the name whatever the load gives.
    m_LstResName.push_back(name);
    return LoadPageRes<Engine::Template>(name);
}

void UpgradePropPanel::UpdateWeaponModel() {
    constexpr float kSecondsPerTurn = 10;
    constexpr float kPairSpacing = 0.2f;
    RenderCamMgr::S()->OpenLight();
    const auto row = m_PropSaveData->GetConfig();
    const auto model = LoadModel(row->model());
    // Without a model the stage stays empty, but ShowItem still goes on to fill in the texts.
    if (!model) return;

    // The root turns instead of the weapon, so the two guns of a pair circle together, at 36
    // degrees a second. A full turn ends facing the way it began, which is why it is asked for
    // unwrapped.
    Engine::Tweens::RotateLocal(RenderCamMgr::S()->transFreaksRoot(), {0, 360, 0}, kSecondsPerTurn,
                                Engine::Turn::Unwrapped)
        .SetLoops(Engine::kEndless);
    // A single weapon stands at depth 0. A double one is two copies of the same model at 0.2 and
    // -0.2, turned to 120 and -90 degrees.
    PutOnStage(*model, {row->offsetX(), row->offsetY(), row->isDouble() ? kPairSpacing : 0}, {-10, 120, -10}, 1);
    if (row->isDouble()) PutOnStage(*model, {row->offsetX(), row->offsetY(), -kPairSpacing}, {-10, -90, -10}, 1);
    // Comes after the copies are placed, so that the fitting takes in both guns of a pair.
    RenderCamMgr::S()->FitModels();
}

void UpgradePropPanel::UpdateRoleModel() {
    RenderCamMgr::S()->OpenLight();
    const auto row = m_RoleSavedata->GetWeaponData()->resConfig();
    const auto soldier = LoadModel(row->roleModel());
    const auto gun = LoadModel(row->model());
    // The soldier appears only together with its gun: if either model is missing, neither is put
    // on the stage.
    if (soldier && gun)
        PutOnStage(*soldier, {}, {0, 170, 0}, 0.85f)->GetComponent<BasementRole>()->UIShow(gun, row->isDouble());
}

void UpgradePropPanel::UpdateWeaponInfo() {
    const PropSaveData& weapon = *m_PropSaveData;
    const auto row = weapon.GetConfig();
    // Built anew from the record on each refresh, so the stats follow a level or star just gained.
    m_WeaponData = std::make_shared<WeaponData>(weapon);
    m_TxtName->SetText(row->name());
    m_ImgQuality->Object().SetActive(true);
    m_ImgQuality->SetSprite(PropMgr::S()->GetPropCardBg3(row->quality()));
    m_TxtQuality->SetText(QualityName(row->quality()));
    ShowLevel(weapon.lv, weapon.maxLv, WeaponLevelPrice(weapon));

    // If the next star takes 20 clips and 5 are held, the texts read 5/20, the slider stands at
    // 0.25 and the red point is off; it comes on at 20.
    const int need = ValueExtensions::AdvancePropClipNum(weapon.star);
    const std::string progress = Format("{0}/{1}", weapon.clip, need);
    m_BtnAdvance->Object().SetActive(weapon.star < Define::MAX_STAR);
    m_TxtAdvancePrice->SetText(progress);
    m_TxtClip->Object().SetActive(true);
    m_TxtClip->SetText(progress);
    m_SldCilp->SetValue(static_cast<float>(weapon.clip) / static_cast<float>(need));
    m_ObjAdvanceRedpoint->SetActive(weapon.clip >= need);
    ShowStars(*m_TrsStars, weapon.star);
    UpdateInfoValue();
}

void UpgradePropPanel::UpdateRoleInfo() {
    const BasementSaveData& factory = *m_RoleSavedata;
    m_WeaponData = factory.GetWeaponData();
    m_TxtName->SetText(m_WeaponData->resConfig()->typeName());
    // One panel serves both kinds, so what is switched off here for a factory is set again by
    // UpdateWeaponInfo, and whatever one of them hides the other must restore.
    m_ImgQuality->Object().SetActive(false);
    ShowLevel(factory.lv, factory.GetConfig()->maxLv(), factory.GetUpgradePrice());

    m_BtnAdvance->Object().SetActive(false);
    m_TxtClip->Object().SetActive(false);
    // The slider that counts clips for a weapon shows the progress to the next stage for a
    // factory.
    m_SldCilp->SetValue(factory.GetUpStageFilled());
    const auto gun = PlayerInfoMgr::data()->propDatas.GetData(factory.weaponId);
    // A factory shows the stars of the gun it uses, or none if the record has no such gun.
    ShowStars(*m_TrsStars, gun ? gun->star : 0);
    UpdateInfoValue();
}

void UpgradePropPanel::ShowLevel(int lv, int maxLv, const BigInteger& price) {
    m_TxtLv->SetText(Base::ToString(lv));
    // At the highest level there is nothing left to buy: with a limit of 50, level 49 still has
    // the button and level 50 doesn't.
    m_BtnUpgrade->Object().SetActive(lv < maxLv);
    m_TxtUpgradePrice->SetText(BigIntToShortHelper::BigToShortString(price));
    // Holding exactly the price is enough to light the point.
    m_ObjUpgradeRedpoint->SetActive(PlayerInfoMgr::data()->GetCoins() >= price);
}

void UpgradePropPanel::UpdateInfoValue() {
    // This runs on every refresh, and without the clearing each one would add a second set of rows
    // below the first.
    DestroyChildren(*m_TrsValueRoot);
    for (const WapeonValueItem& stat : m_WeaponData->valueList()) {
        // The level limit is among the listed values but gets no row here.
        if (stat.type != Define::WeaponValueType::MaxLv)
            AddStatRow(m_ObjValueItem, m_TrsValueRoot, *m_Atlas.at(0), stat);
    }
}

}  // namespace Torvane::Game
