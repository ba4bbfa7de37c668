/*
 * Shows one factory's figures, sells it levels and steps to neighbouring factories. The factory is
 * remembered only by m_Id, and its record is looked up again for each refresh or purchase.
 * Opening, upgrading and browsing all lead to SetShowInfo, which redraws the figures and, when
 * asked, reopens the equipment view below for the same id.
 */
#include "game/screens/armoury/WeaponSystemPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/armoury/WeaponSystemPropView.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/tables/TDBasement.h"
#include "game/tables/TDPropBase.h"

namespace Torvane::Game {

void WeaponSystemPanel::Describe(Engine::Fields<WeaponSystemPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Atlas", &WeaponSystemPanel::m_Atlas);
    fields.Required("m_BtnClose", &WeaponSystemPanel::m_BtnClose);
    fields.Required("m_BtnLast", &WeaponSystemPanel::m_BtnLast);
    fields.Required("m_BtnNext", &WeaponSystemPanel::m_BtnNext);
    fields.Required("m_BtnUpgrade", &WeaponSystemPanel::m_BtnUpgrade);
    fields.Required("m_ObjInfoBg", &WeaponSystemPanel::m_ObjInfoBg);
    fields.Required("m_ImgStageFilled", &WeaponSystemPanel::m_ImgStageFilled);
    fields.Required("m_ImgIcon", &WeaponSystemPanel::m_ImgIcon);
    fields.Required("m_TxtLV", &WeaponSystemPanel::m_TxtLV);
    fields.Required("m_TxtAtk", &WeaponSystemPanel::m_TxtAtk);
    fields.Required("m_TxtIas", &WeaponSystemPanel::m_TxtIas);
    fields.Required("m_TxtCombat", &WeaponSystemPanel::m_TxtCombat);
    fields.Required("m_TxtBulid", &WeaponSystemPanel::m_TxtBulid);
    fields.Required("m_TxtRetreat", &WeaponSystemPanel::m_TxtRetreat);
    fields.Required("m_TxtPrice", &WeaponSystemPanel::m_TxtPrice);
    fields.Required("m_Prop", &WeaponSystemPanel::m_Prop);
}

void WeaponSystemPanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &WeaponSystemPanel::OnClickClose});
    m_BtnLast->clicked.Add({this, &WeaponSystemPanel::OnClickLast});
    m_BtnNext->clicked.Add({this, &WeaponSystemPanel::OnClickNext});
    m_BtnUpgrade->clicked.Add({this, &WeaponSystemPanel::OnClickUpgrade});
    // The view needs its panel and atlases before SetShowInfo first calls Open on it.
    m_Prop->Init(this, m_Atlas);
}

void WeaponSystemPanel::OnPanelOpen(const Args& args) {
    ClosingPanel::OnPanelOpen(args);
    // OnClickClose shows the setting again.
    TopInfoPanel::S()->ShowSetting(false);
    // Without arguments m_Id keeps its last value, which is 0 until an id has been given.
    if (!args.empty()) m_Id = args.Get<int>(0);
    SetShowInfo(true);
}

void WeaponSystemPanel::OnClickClose() {
    HideSelfWithAnim();
    TopInfoPanel::S()->ShowSetting(true);
}

void WeaponSystemPanel::SetShowInfo(bool isUpdateProp) {
    using BigIntToShortHelper::BigToShortString;
    const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(m_Id);
    // An id with no record leaves the previous figures on screen and the equipment view untouched.
    if (!factory) return;
    const auto values = factory->GetWeaponData();
    m_ImgStageFilled->SetFillAmount(factory->GetUpStageFilled());
    m_TxtLV->SetText(factory->lv == factory->GetConfig()->maxLv() ? "LV.MAX" : Format("Lv.{0}", factory->lv));
    m_TxtAtk->SetText(BigToShortString(factory->GetAtk()));
    m_TxtIas->SetText(Format("{0}s", values->iAS()));
    // The rate is a fraction, so 0.25 is shown as 25 %.
    m_TxtCombat->SetText(Format("{0} %", values->critRate() * 100));
    m_TxtBulid->SetText(Format("{0}s", factory->GetTime()));
    m_TxtRetreat->SetText(Format("{0}s", values->deadTime()));
    m_TxtPrice->SetText(BigToShortString(factory->GetUpgradePrice()));
    m_ImgIcon->SetSprite(m_Atlas.at(0)->Find(values->resConfig()->res()));
    // ChooseProp passes false, so picking equipment updates the figures without restarting the
    // view the pick was made in.
    if (isUpdateProp) m_Prop->Open(m_Id);
}

void WeaponSystemPanel::OnClickUpgrade() {
    const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(m_Id);
    // A level that was not sold changes nothing here, so the refresh is skipped.
    if (factory && SellFactoryLevel(*factory)) SetShowInfo(true);
}

void WeaponSystemPanel::SetMoveCloneInfo(bool isNext) {
    const int target = FindNeighbourFactory(m_Id, isNext);
    // The exchange stores the target and yields the old id. Going from 3 to 4 it returns 3 and the
    // slide runs; if the search gives back 3 itself, there is no neighbour to show and the method
    // stops.
    if (std::exchange(m_Id, target) == target) return;
    m_Slide.Start(m_ObjInfoBg, m_BtnLast, m_BtnNext, isNext);
    // Runs after m_Id has changed, since SetShowInfo reads the factory from it.
    SetShowInfo(true);
}

}  // namespace Torvane::Game
