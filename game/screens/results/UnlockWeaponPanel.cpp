/*
 * Fills a popup with one weapon's name, attack, interval, icon and tips each time it opens, and
 * closes it on the button. The item id in the arguments leads to the factory, the factory to its
 * weapon, and the weapon to its table row.
 */
#include "game/screens/results/UnlockWeaponPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"

namespace Torvane::Game {

void UnlockWeaponPanel::Describe(Engine::Fields<UnlockWeaponPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_Atlas", &UnlockWeaponPanel::m_Atlas);
    fields.Required("m_BtnGet", &UnlockWeaponPanel::m_BtnGet);
    fields.Required("m_TxtName", &UnlockWeaponPanel::m_TxtName);
    fields.Required("m_TxtAtk", &UnlockWeaponPanel::m_TxtAtk);
    fields.Required("m_TxtTime", &UnlockWeaponPanel::m_TxtTime);
    fields.Required("m_TxtTips", &UnlockWeaponPanel::m_TxtTips);
    fields.Required("m_SpIcon", &UnlockWeaponPanel::m_SpIcon);
}

void UnlockWeaponPanel::OnUIInit() {
    PopupPanel::OnUIInit();
    m_BtnGet->clicked.Add({this, &UnlockWeaponPanel::CloseSelfPanel});
}

void UnlockWeaponPanel::OnPanelOpen(const Args& args) {
    PopupPanel::OnPanelOpen(args);
    // With no id, or an id that matches no factory, the panel still opens but keeps the texts and
    // icon it had.
    const auto id = args.TryGet<int>(0);
    const auto factory = id ? PlayerInfoMgr::data()->basementDatas.GetDataByWeapon(*id) : nullptr;
    if (!factory) return;

    const WeaponData& weapon = *factory->GetWeaponData();
    const TDPropBase& row = *weapon.resConfig();
    m_TxtName->SetText(row.name());
    m_TxtAtk->SetText(BigIntToShortHelper::BigToShortString(weapon.realAtk()));
    m_TxtTime->SetText(Format("{0}s", weapon.iAS()));
    // at() throws on an empty list, so the prefab's data must supply at least one atlas.
    m_SpIcon->SetSprite(m_Atlas.at(0)->Find(row.res()));
    m_TxtTips->SetText(row.tips());
}

}  // namespace Torvane::Game
