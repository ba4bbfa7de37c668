/*
 * Spawns the card and sheet prefabs on their own and reads back what they show. A test edits the
 * player's record, calls Init or sends an update event, and then looks at labels, active children
 * and the picture's colour. The record is shared between test and card, and m_Pistol refers
 * straight into it, so edits are made in place.
 */
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/economy/ValueExtensions.h"
#include "game/core/helpers/SpriteLoadMgr.h"
#include "game/screens/cards/PropCardItemBase.h"
#include "game/screens/cards/WeaponSystemPropInfo.h"
#include "game/tables/TDPropBase.h"
#include "tests/game/screens/battle/ScreensFixture.h"

namespace Torvane::Game {
namespace {

class CardsTest : public ScreensFixture {
protected:
    static int CountActive(Handle<SceneObject> parent) {
        return static_cast<int>(std::ranges::count_if(parent->Children(), &SceneObject::IsActiveSelf));
    }
    static std::string TextOf(Handle<SceneObject> root, std::string_view path) {
        return root->Find(path)->GetComponent<Engine::Text>()->GetText();
    }
    // Spends the whole balance first, because both calls are relative; the player then has exactly
    // the given amount.
    static void SetCoins(const BigInteger& coins) {
        Record().UseCoin(Record().GetCoins());
        Record().AddCoin(coins);
    }
    // Looks at the whole hierarchy, so a part that is switched on still counts as absent under an
    // inactive parent.
    bool Has(std::string_view part) const { return m_Object->FindDescendant(part)->IsActiveInHierarchy(); }
    Color IconColor() const { return m_Object->Find("Picture")->GetComponent<Engine::Image>()->GetColor(); }

    // Must stay declared before m_Card, which is initialised from it.
    Handle<SceneObject> m_Object = Spawn("include: PropCard");
    Handle<PropCardItemBase> m_Card = m_Object->GetComponent<PropCardItemBase>();
    PropSaveData& m_Pistol = *Record().propDatas.GetData(kPistol);
};

TEST_F(CardsTest, AWeaponsTipsNeedMoreThanEnough) {
    const BigInteger price = ValueExtensions::UpgradePropPrice(1, BigInteger(m_Pistol.GetConfig()->upgradePrice()));
    // Ten clips and the exact price light neither tip, and one more coin lights the upgrade tip
    // alone. An eleventh clip lights both, although the coins are back at the exact price.
    const struct {
        int clips, spareCoins;
        bool starTip, upgradeTip;
    } cases[] = {{10, 0, false, false}, {10, 1, false, true}, {11, 0, true, true}};
    for (const auto& c : cases) {
        m_Pistol.clip = c.clips;
        SetCoins(price + c.spareCoins);
        m_Card->Init(m_Pistol, false, true);
        EXPECT_EQ(Has("StarTip"), c.starTip) << c.clips;
        EXPECT_EQ(Has("UpgradeTip"), c.upgradeTip) << c.clips;
    }
    EXPECT_EQ(TextOf(m_Object, "Clips/Label"), "11/10");
}

TEST_F(CardsTest, ACardFollowsItsOwnWeaponOnlyAndKeepsItsButtonHidden) {
    m_Card->Init(m_Pistol, true, true);
    m_Pistol.lv = 7;
    m_Pistol.star = Define::MAX_STAR;
    // Neither another weapon's event nor one without an id may refresh the card, so it still says
    // 1 while the record says 7.
    EventSystem::S()->Send(EventID::OnUpdateWeapon, kSmg);
    EventSystem::S()->Send(EventID::OnUpdateWeapon);
    EXPECT_EQ(m_Card->lv, 1);

    EventSystem::S()->Send(EventID::OnUpdateWeapon, kPistol);
    EXPECT_EQ(TextOf(m_Object, "Level/Number"), "7");
    EXPECT_EQ(CountActive(m_Object->Find("Stars")), 5);
    EXPECT_FALSE(Has("Clips"));
    EXPECT_FALSE(Has("Upgrade"));

    // If the card stayed registered after its object is gone, the next event would reach a dead
    // card.
    Engine::DestroyNow(m_Object);
    EventSystem::S()->Send(EventID::OnUpdateWeapon, kPistol);
}

TEST_F(CardsTest, WhatIsNotOwnedIsASilhouetteWithoutStars) {
    m_Card->Init(*TDPropBaseTable::GetData(kRailgun), true);
    EXPECT_EQ(IconColor(), Color::Black);
    EXPECT_EQ(CountActive(m_Object->Find("Stars")), 0);
    EXPECT_EQ(m_Card->quality, Define::PropQuality::Epic);

    BasementSaveData& factory = *Record().basementDatas.GetData(0);
    m_Card->Init(factory, false, true);
    EXPECT_EQ(IconColor(), Color::Black);
    EXPECT_EQ(CountActive(m_Object->Find("Stars")), 0);

    Record().UnlcokBasement(0);
    // Exactly the price lights a factory's tip, whereas a weapon needs a coin more.
    SetCoins(factory.GetUpgradePrice());
    EventSystem::S()->Send(EventID::OnUpdateBasement, 0);
    EXPECT_EQ(IconColor(), Color::White);
    EXPECT_EQ(CountActive(m_Object->Find("Stars")), 1);
    EXPECT_TRUE(Has("UpgradeTip")) << "A factory's price need only be met.";
}

TEST_F(CardsTest, TheSheetListsTheShownValuesOfAnOwnedItemOnce) {
    const Handle<SceneObject> object = Spawn("include: PropInfo");
    const auto sheet = object->GetComponent<WeaponSystemPropInfo>();
    const auto atlas = SpriteLoadMgr::S()->GetSpriteAtlas("Stats");
    PropMgr::S()->AddWeaponById(kRailgun, 1, 2);
    sheet->Init(atlas, kPistol, 1);
    sheet->Init(atlas, kRailgun, 5);
    // The smg was never added, so this call must leave the railgun's sheet up. Rows left over from
    // the pistol would make the count below too high.
    sheet->Init(atlas, kSmg, 1);

    EXPECT_EQ(TextOf(object, "Heading/Quality"), "Epic");
    // The rows follow the 2 that the railgun was added with, not the 5 passed to Init.
    std::vector<PropValueItem> values = PropBuffData(kRailgun, 2).lstValue();
    std::erase_if(values, [](const PropValueItem& value) { return !value.isShow; });
    const auto rows = object->Find("Rows")->GetChildren();
    ASSERT_EQ(rows.size(), values.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextOf(rows[i], "Value"), values[i].valueStr);
        EXPECT_TRUE(rows[i]->Find("Icon")->GetComponent<Engine::Image>()->GetSprite());
    }
}

}  // namespace
}  // namespace Torvane::Game
