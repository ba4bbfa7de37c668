/*
 * Fills a weapon's reward card from two sources. The count, the stars and the new-or-owned label
 * come from the drop, while attack and clip progress come from the player's record. The record
 * must therefore already hold the reward when Init runs.
 */
#include "game/screens/results/FallWeaponItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/combat/WeaponData.h"
#include "game/core/economy/PropMgr.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/BigIntToShortHelper.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"

namespace Torvane::Game {

void FallWeaponItem::Describe(Engine::Fields<FallWeaponItem>& fields) {
    fields.Inherit<FallItem>();
    fields.Required("m_ImgWhiteRes", &FallWeaponItem::m_ImgWhiteRes);
    fields.Required("m_TxtName", &FallWeaponItem::m_TxtName);
    fields.Required("m_TxtAtk", &FallWeaponItem::m_TxtAtk);
    fields.Required("m_TxtIsNew", &FallWeaponItem::m_TxtIsNew);
    fields.Required("m_TxtProgress", &FallWeaponItem::m_TxtProgress);
    fields.Required("m_SldProgress", &FallWeaponItem::m_SldProgress);
    fields.Required("m_StarRoot", &FallWeaponItem::m_StarRoot);
    fields.Required("m_GoStar", &FallWeaponItem::m_GoStar);
    fields.Required("m_GoMax", &FallWeaponItem::m_GoMax);
}

void FallWeaponItem::Init(int fallID, const BigInteger& fallCnt, int star, bool haveProp,
                          std::shared_ptr<Engine::SpriteAtlas> atlas) {
    // Runs first, since the lines below read m_PropBaseConfig and m_Star, which this class doesn't
    // set itself.
    FallItem::Init(fallID, fallCnt, star, std::move(atlas));
    m_HaveProp = haveProp;
    m_ImgWhiteRes->SetSprite(PropMgr::S()->GetIconWhiteSprite(fallID));
    m_TxtName->SetText(m_PropBaseConfig->name());
    m_TxtCnt->SetText(Format("x{0}", fallCnt.ToString()));
    m_TxtIsNew->SetText(m_HaveProp ? "HAS" : "NEW");
    for (int i = 0; i < m_Star; ++i) AddListItem(m_GoStar, m_StarRoot);

    const auto record = PlayerInfoMgr::data()->propDatas.GetData(fallID);
    if (!record) return;  // A drop of no copies leaves the weapon unowned.
    const WeaponData values(*record);
    m_TxtAtk->SetText(
        BigIntToShortHelper::BigToShortString(ValueExtensions::WeaponDps(values.realAtk(), values.iAS())));

    // Based on the star in the record, which can differ from the star of the drop that is drawn
    // above.
    const int need = ValueExtensions::AdvancePropClipNum(record->star);
    const bool isMax = record->star >= Define::MAX_STAR;
    m_GoMax->SetActive(record->clip > need);
    m_TxtProgress->SetText(isMax ? "MAX" : Format("{0}/{1}", record->clip, need));
    // With 3 clips of 10 the text is "3/10" and the bar stands at 0.3; the casts keep the division
    // from being done in whole numbers. At the highest star the bar is full whatever the clip
    // count.
    m_SldProgress->SetValue(isMax ? 1 : static_cast<float>(record->clip) / static_cast<float>(need));
}

}  // namespace Torvane::Game
