/*
 * Fills one card from one of three sources: a table row for a weapon not owned, a weapon record,
 * or a factory. Each Init sets the public fields first, and ShowBasics then draws level and
 * strength from them, so that order matters. With isFirstInit the card also listens for updates;
 * an event with its id fetches the record anew and runs the same Init again. StartBattlePanel
 * sorts by dps, and the candidates choose by id, so both must be set after any Init.
 */
#include "game/screens/cards/PropCardItemBase.h"

#include "engine/ui/Image.h"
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
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {

void PropCardItemBase::Describe(Engine::Fields<PropCardItemBase>& fields) {
    fields.Required("m_ImgBg", &PropCardItemBase::m_ImgBg);
    fields.Required("m_ImgBg2", &PropCardItemBase::m_ImgBg2);
    fields.Required("m_TxtLv", &PropCardItemBase::m_TxtLv);
    fields.Required("m_TxtName", &PropCardItemBase::m_TxtName);
    fields.Required("m_TxtAtk", &PropCardItemBase::m_TxtAtk);
    fields.Required("m_TxtUpgradeProgress", &PropCardItemBase::m_TxtUpgradeProgress);
    fields.Required("m_SldUpgradeProgress", &PropCardItemBase::m_SldUpgradeProgress);
    fields.Required("m_ImgIcon", &PropCardItemBase::m_ImgIcon);
    fields.Required("m_ImgWhiteIconl", &PropCardItemBase::m_ImgWhiteIconl);
    fields.Required("m_TrsStar", &PropCardItemBase::m_TrsStar);
    fields.Required("m_BtnUpgrade", &PropCardItemBase::m_BtnUpgrade);
    fields.Optional("m_ObjLv", &PropCardItemBase::m_ObjLv);
    fields.Required("m_ObjUpgradeProgress", &PropCardItemBase::m_ObjUpgradeProgress);
    fields.Required("m_ObjUpgradeTips1", &PropCardItemBase::m_ObjUpgradeTips1);
    fields.Required("m_ObjUpgradeTips2", &PropCardItemBase::m_ObjUpgradeTips2);
}

void PropCardItemBase::OnUIInit() { m_BtnUpgrade->clicked.Add({this, &PropCardItemBase::OnClickUpgrade}); }

void PropCardItemBase::Init(const TDPropBase& row, bool withoutUpgrade) {
    // Nothing is owned, so level and stars are 0, and the icon is blackened below to leave just
    // its outline.
    star = lv = 0;
    ShowWeapon(row, std::make_shared<WeaponData>(row));
    ShowBasics(row.name(), star, withoutUpgrade);
    m_ImgIcon->SetColor(Color::Black);
    m_ObjUpgradeProgress->SetActive(false);
    ShowTips(false, false);
}

void PropCardItemBase::Init(const PropSaveData& record, bool withoutUpgrade, bool isFirstInit) {
    const auto row = record.GetConfig();
    star = record.star;
    lv = record.lv;
    ShowWeapon(*row, std::make_shared<WeaponData>(record));
    ShowBasics(row->name(), star, withoutUpgrade);

    // The clips needed depend on the stars reached so far. With 3 clips of 10 needed the text is
    // 3/10 and the bar stands at 0.3. At MAX_STAR the progress is hidden.
    const int need = ValueExtensions::AdvancePropClipNum(star);
    m_ObjUpgradeProgress->SetActive(star < Define::MAX_STAR);
    m_TxtUpgradeProgress->SetText(Format("{0}/{1}", record.clip, need));
    m_SldUpgradeProgress->SetValue(static_cast<float>(record.clip) / static_cast<float>(need));

    const BigInteger price = WeaponLevelPrice(record);
    const bool hasClips = record.clip > need;
    // The second mark is lit whenever the first one is, and also when the coins exceed the price
    // of a level.
    ShowTips(hasClips, hasClips || PlayerInfoMgr::data()->GetCoins() > price);

    // The exchange returns the old flag, so the first call subscribes and later ones don't,
    // however often the owner passes true. A second subscription would run each update twice.
    if (isFirstInit && !std::exchange(m_FollowsWeapon, true)) {
        m_Events.Listen(this, &PropCardItemBase::OnUpdateWeapon);
    }
}

void PropCardItemBase::Init(BasementSaveData& factory, bool withoutUpgrade, bool isFirstInit) {
    isRole = true;
    id = factory.id;
    m_WeaponData = std::make_shared<WeaponData>(factory);
    // The field is 1 even for a locked factory. The stars drawn are decided apart from it: at
    // level 0 none is shown and the icon is black.
    star = 1;
    lv = factory.lv;
    dps = factory.GetAtkDps();
    quality = Define::PropQuality::Uncommon;

    const bool isUnlocked = lv > 0;
    ShowBasics(m_WeaponData->resConfig()->typeName(), isUnlocked ? star : 0, withoutUpgrade);
    m_ObjUpgradeProgress->SetActive(false);
    const bool canAfford = PlayerInfoMgr::data()->GetCoins() >= factory.GetUpgradePrice();
    ShowTips(canAfford, canAfford);
    m_ImgIcon->SetSprite(PropMgr::S()->GetRoleIconSprite(factory.weaponBaseId));
    m_ImgIcon->SetColor(isUnlocked ? Color::White : Color::Black);
    m_ImgWhiteIconl->SetSprite(PropMgr::S()->GetIconWhiteSprite(factory.weaponBaseId));

    if (isFirstInit && !std::exchange(m_FollowsFactory, true)) {
        m_Events.Listen(this, &PropCardItemBase::OnUpdateBasement);
    }
}

void PropCardItemBase::OnClickUpgrade() { UIMgr::S()->OpenPanel(UIID::UpgradePropPanel, Args{isRole, id, false}); }

// Lists destroy their cards while the screen stays open, and no event may reach a destroyed card.
void PropCardItemBase::OnDestroy() { m_Events.Clear(); }

void PropCardItemBase::OnUpdateWeapon(const UpdateWeaponEvent& event) {
    if (event.value != id) return;
    // If there is no record, the card keeps what it last showed. The event doesn't tell whether
    // the upgrade button is wanted, so that is read back from the card.
    if (const auto record = PlayerInfoMgr::data()->propDatas.GetData(id)) Init(*record, IsWithoutUpgrade(), false);
}

void PropCardItemBase::OnUpdateBasement(const UpdateBasementEvent& event) {
    if (event.value != id) return;
    if (const auto factory = PlayerInfoMgr::data()->basementDatas.GetData(id))
        Init(*factory, IsWithoutUpgrade(), false);
}

void PropCardItemBase::ShowWeapon(const TDPropBase& row, std::shared_ptr<WeaponData> values) {
    isRole = false;
    id = row.iD();
    m_WeaponData = std::move(values);
    dps = ValueExtensions::WeaponDps(m_WeaponData->realAtk(), m_WeaponData->iAS());
    quality = row.quality();

    const Handle<PropMgr> props = PropMgr::S();
    m_ImgBg->SetSprite(props->GetPropCardBg(quality));
    m_ImgBg2->SetSprite(props->GetPropCardBg2(quality));
    // The size is taken from the current sprite, so this must follow SetSprite.
    m_ImgBg2->SetNativeSize();
    m_ImgIcon->SetSprite(props->GetIconSprite(id));
    m_ImgWhiteIconl->SetSprite(props->GetIconWhiteSprite(id));
}

void PropCardItemBase::ShowBasics(const std::string& name, int stars, bool withoutUpgrade) {
    m_TxtLv->SetText(Base::ToString(lv));
    m_TxtName->SetText(name);
    m_TxtAtk->SetText(BigIntToShortHelper::BigToShortString(dps));
    ShowStars(*m_TrsStar, stars);
    m_BtnUpgrade->Object().SetActive(!withoutUpgrade);
}

void PropCardItemBase::ShowTips(bool first, bool second) {
    m_ObjUpgradeTips1->SetActive(first);
    m_ObjUpgradeTips2->SetActive(second);
}

// The button itself remembers the choice made at Init. Its own flag is read, since the whole card
// may be hidden by its slot or candidate.
bool PropCardItemBase::IsWithoutUpgrade() const { return !m_BtnUpgrade->Object().IsActiveSelf(); }

}  // namespace Torvane::Game
