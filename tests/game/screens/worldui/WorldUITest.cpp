/*
 * Checks what floats over the world: coins and clips flying to the top bar, numbers over targets,
 * arrows at the edge of the screen, and the overlay's place among the panels. Most tests allocate
 * a widget at m_Point, let a set time pass and look at where it is, whether it is active and what
 * it reads. Widgets come from pools and go back to them, so many checks ask whether a reused one
 * has shed its earlier state or is left alone by its earlier owner. Timing matters throughout: the
 * waits are placed just before or just after a widget is due to arrive or vanish.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/UIID.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/idle/IdleCoinEffect.h"
#include "pellam/resources/pools/GameObjectPoolMgr.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using Engine::Scenes::FindComponent;
using Engine::Scenes::FindComponents;

// The home screen with every factory locked, so that nothing floats but what a test asks for.
class WorldUITest : public Testing::GameTest {
protected:
    // The panel exists only once the home screen has been booted, so that comes first. The point
    // starts in the middle of the view.
    WorldUITest() {
        BootToHome();
        m_Panel = WorldUIPanel::S();
        m_Point = SceneObject::Create("Point");
        MovePoint({0.5f, 0.5f});
    }

    // Takes fractions of the view, with 0 and 1 at its edges, and sets the point 10 units in front
    // of the camera. Values outside that range put it off the screen, as the arrow tests need.
    void MovePoint(Vector2 viewport) {
        m_Point->SetPosition(Engine::Camera::GetMain()->ViewportToWorld(Vector3(viewport, 10)));
    }

    Handle<WorldUIPanel> m_Panel;
    Handle<SceneObject> m_Point;
};

TEST_F(WorldUITest, BurstsOutgrowTheirPoolsLandOnTheCounterAndAllReturn) {
    const Vector3 start = m_Panel->Object().GetPosition();
    // Two bursts at once make 60 coins, and all of them must get an object however many the pool
    // has ready.
    m_Panel->AllocateCoinUIRandom(start);
    m_Panel->AllocateCoinUIRandom(start);
    m_Panel->AllocateClipUIRandom(start, 2, 25);
    // Asks for a negative number of icons, which must do no harm: all three clip requests together
    // come to ten.
    m_Panel->AllocateClipUIRandom(start, 1, -1);
    m_Panel->AllocateClipUIRandom(start, 4, 5);
    // The coins are gathered while in flight, as the handles are needed a second later to see
    // where each one has landed.
    const auto coins = TopInfoPanel::S()->Object().GetComponentsInChildren<WorldUI_Coin>();
    EXPECT_EQ(coins.size(), 60u);
    EXPECT_EQ(FindComponents<WorldUI_Clip>().size(), 10u);

    Wait(1);
    const Vector3 counter = TopInfoPanel::S()->Object().FindDescendant("TopUICoinIcon")->GetPosition();
    for (const auto& coin : coins) EXPECT_LT(glm::distance(coin->Object().GetPosition(), counter), 0.01f);
    Wait(0.4);
    // Coins and clips are both found as FlyingIcon, so one search shows that every burst has gone
    // from the scene.
    EXPECT_THAT(FindComponents<FlyingIcon>(), testing::IsEmpty());

    m_Panel->SetEffectState(false);
    // With the effects switched off there is no coin, and a caller gets an empty handle that it
    // must be ready for.
    EXPECT_FALSE(m_Panel->AllocateCoinUI(m_Point));
}

// A coin remembers where its counter was found.
TEST_F(WorldUITest, CoinsFindTheirCounterAgainOnceItIsGoneRenamedOrOutOfTheUI) {
    // Three ways for a remembered counter to become useless: the object is destroyed, it no longer
    // has its name, or it no longer belongs to the UI. In the last two the object is still alive,
    // so checking the handle alone would not be enough.
    const std::function<void(Handle<SceneObject>)> retirements[] = {
        [](Handle<SceneObject> counter) { Engine::DestroyNow(counter); },
        [](Handle<SceneObject> counter) { counter->SetName("Retired"); },
        [](Handle<SceneObject> counter) { counter->SetParent(nullptr); },
    };
    const Vector3 start = m_Panel->Object().GetPosition();
    const Handle<SceneObject> bar = TopInfoPanel::S()->GetObject();
    for (const auto& retire : retirements) {
        // This burst makes the coins find the present counter. The wait lets them return, so that
        // the next burst can reuse coins that already remember one.
        m_Panel->AllocateCoinUIRandomLow(start);
        Wait(1.5);
        const Handle<SceneObject> counter = bar->FindDescendant("TopUICoinIcon");
        // Made before the old counter is retired, because it takes its parent and position from
        // it. Standing 100 units off in both directions, it can't be mistaken for the old place.
        // In the next round it is itself the counter to be retired.
        const Handle<SceneObject> replacement = SceneObject::Create("TopUICoinIcon", counter->GetParent());
        replacement->SetLocalPosition(counter->GetLocalPosition() + Vector3(-100, -100, 0));
        retire(counter);

        m_Panel->AllocateCoinUIRandomLow(start);
        const auto coins = bar->GetComponentsInChildren<WorldUI_Coin>();
        ASSERT_EQ(coins.size(), 10u);
        Wait(1);
        for (const auto& coin : coins)
            EXPECT_LT(glm::distance(coin->Object().GetPosition(), replacement->GetPosition()), 0.01f);
        Wait(0.5);
    }
}

TEST_F(WorldUITest, LabelsShowTheirTextForTheirTimeAlsoWhenUsedAgain) {
    // Each case gives the text, the final scale, the time on show after the first 0.2 seconds, and
    // a colour where one is fixed. The first three go through the same call, so a later one has to
    // replace the scale and colour an earlier one left.
    const struct {
        std::function<void()> show;
        std::string text;
        float scale, seconds;
        std::optional<Color> color;
    } kCases[] = {
        {[&] { m_Panel->AllocateHitUI(m_Point, 12345, true, true, false); }, "12345", 1, 0.6f, Color::Yellow},
        {[&] { m_Panel->AllocateHitUI(m_Point, 8, true, false, true); }, "8", 1, 0.6f, Color::Red},
        {[&] { m_Panel->AllocateHitUI(m_Point, 7, false, false, false); }, "7", 0.7f, 0.4f, Color::White},
        {[&] { m_Panel->AllocateHitIdleUI(m_Point, 1500); }, "1.50K", 1, 0.2f, {}},
        {[&] { m_Panel->AllocateHitFpsUI(m_Point, 3); }, "3", 1, 0.2f, {}},
        {[&] { m_Panel->AllocateAddCoin(m_Point, 40); }, "+40", 1, 1, {}},
        {[&] { m_Panel->AllocateAddDiamond(m_Point, 5); }, "+5", 1, 1, {}},
        {[&] { m_Panel->AllocateTokensUI(m_Point, 5, true); }, "+5", 0.6f, 1.5f, {}},
        {[&] { m_Panel->AllocateDolloarUI(m_Point, 1234.5f, false); }, "$1,234.50", 0.4f, 0.2f, {}},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        expected.show();
        // Takes the one label that is up, which works only because each case waits for its own to
        // vanish before the next begins.
        const auto label = FindComponent<FloatingLabel>();
        const auto text = label->Object().GetComponentInChildren<Engine::Text>();
        EXPECT_EQ(text->GetText(), expected.text);
        // Where no colour is given, the text is compared with its own colour at full opacity, so
        // just the opacity is checked.
        EXPECT_EQ(text->GetColor(), expected.color.value_or(text->GetColor().WithAlpha(1)));

        // Looks 0.05 seconds before the end and then 0.05 after it. For a label of 0.6 seconds
        // that is at 0.75, still up, and at 0.85, gone.
        Wait(0.2 + expected.seconds - 0.05);
        EXPECT_TRUE(label->Object().IsActiveInHierarchy());
        EXPECT_NEAR(label->Object().GetLocalScale().x, expected.scale, 1e-4f);
        Wait(0.1);
        EXPECT_FALSE(label->Object().IsActiveInHierarchy());
    }

    // What it follows may go before it was ever placed.
    m_Panel->AllocateHitIdleUI(m_Point, 1);
    // The target goes before a single frame has run, so the label has no position to fall back on
    // and must still clear itself away.
    Engine::DestroyNow(m_Point);
    Wait(0.5);
    EXPECT_FALSE(FindComponent<FloatingLabel>());
}

TEST_F(WorldUITest, HitsOnAnIdleEnemyAddUpInTheNumberOnShowInsteadOfPilingUp) {
    const Handle<SceneObject> other = SceneObject::Create("Other");
    // The second target stands in the very same spot, so numbers may be joined by the object they
    // belong to but not by where it is.
    other->SetPosition(m_Point->GetPosition());
    const auto first = m_Panel->AllocateHitIdleUI(m_Point, 6);
    Wait(0.1);
    const auto second = m_Panel->AllocateHitIdleUI(m_Point, 7);
    const auto elsewhere = m_Panel->AllocateHitIdleUI(other, 5);
    EXPECT_EQ(second, first);
    EXPECT_NE(elsewhere, first);
    // 6 and 7 on the same target read 13, while the 5 on the other target keeps a label of its
    // own.
    EXPECT_EQ(first->Object().GetComponentInChildren<Engine::Text>()->GetText(), "13");
    EXPECT_EQ(FindComponents<WorldUI_HitIdle>().size(), 2u);

    // Once it has faded, the next hit starts a number of its own.
    Wait(0.5);
    EXPECT_FALSE(first->Object().IsActiveInHierarchy());
    m_Panel->AllocateHitIdleUI(m_Point, 2);
    // A count that survived the fading would read 15 here.
    EXPECT_EQ(FindComponent<WorldUI_HitIdle>()->Object().GetComponentInChildren<Engine::Text>()->GetText(), "2");
}

TEST_F(WorldUITest, AMarkersArrowShowsNearTheEdgeFollowsItFarOutAndGoesBackWithIt) {
    // Markers are the battle's, where the whole screen is the world's.
    UIMgr::S()->ClosePanelAsUIID(UIID::IdlePanel);
    Step(2);
    const Handle<WorldWidget> marker = m_Panel->AllocateEnemyUI(m_Point);
    const Handle<SceneObject> arrow = m_Panel->Object().Find("View/Arrow");
    Step(2);
    // The arrow is there from the start but scaled to nothing as long as the marker is well inside
    // the view.
    EXPECT_EQ(arrow->GetLocalScale().x, 0);

    MovePoint({1.1f, 0.5f});
    Step(2);
    EXPECT_EQ(arrow->GetLocalScale().x, 1);
    // The point lies level with the middle and just past the right edge, so the arrow stops at 275
    // units to the side and its tip points right.
    EXPECT_LT(glm::distance(arrow->GetLocalPosition(), Vector3(275, 0, 0)), 0.5f);
    EXPECT_GT(arrow->GetUp().x, 0.99f);

    // Far out of view, below and to the right, as when the player looks up and away: the arrow follows it there.
    MovePoint({2.5f, -1});
    Step(2);
    // The arrow keeps to the line from the middle to the target, here 0.6 across and 0.8 down. The
    // side limit of 275 is met first, and 275 / 0.6 * 0.8 gives the 366.7 down.
    EXPECT_LT(glm::distance(arrow->GetLocalPosition(), Vector3(275, -366.7f, 0)), 0.5f);
    EXPECT_LT(glm::distance(arrow->GetUp(), Vector3(0.6f, -0.8f, 0)), 0.01f);

    MovePoint({0.5f, 0});
    Step(2);
    // Straight below, the lower limit counts instead, 566.7 units from the middle.
    EXPECT_LT(glm::distance(arrow->GetLocalPosition(), Vector3(0, -566.7f, 0)), 0.5f);

    marker->Recycle();
    // The arrow belongs to its marker, so recycling the marker must take it off the screen without
    // a further frame.
    EXPECT_FALSE(arrow->IsActiveInHierarchy());
}

TEST_F(WorldUITest, ADestroyedCoinBurstTakesBackOnlyWhatIsStillItsOwn) {
    // Sets a burst up from its pool: parent first, then active, and Init last to start it. The
    // flag decides the number of coins, 8 with it and 5 without.
    const auto burst = [&](bool isBoss) {
        const auto object = GameObjectPoolMgr::S()->Allocate(IdleCoinEffect::kPool);
        object->SetParent(m_Point, Engine::Keep::Local);
        object->SetActive(true);
        object->GetComponent<IdleCoinEffect>()->Init(10, isBoss);
        return object;
    };
    Handle<SceneObject> effect = burst(true);
    Wait(1.25);
    EXPECT_EQ(FindComponents<WorldUI_Coin>().size(), 8u);
    // Destroyed while its coins are still flying, the effect has to take all 8 of them back.
    Engine::DestroyNow(effect);
    EXPECT_THAT(FindComponents<WorldUI_Coin>(), testing::IsEmpty());

    effect = burst(false);
    Wait(1.25);
    EXPECT_EQ(FindComponents<WorldUI_Coin>().size(), 5u);
    // By now the burst's own coins have run their course. The coin and label allocated next may be
    // the very objects it used before, so destroying it must not recycle them.
    Wait(2);
    const auto coin = m_Panel->AllocateCoinUI(m_Point);
    const auto label = m_Panel->AllocateAddCoin(m_Point, 1);
    Engine::DestroyNow(effect);
    EXPECT_TRUE(coin->Object().IsActiveInHierarchy());
    EXPECT_TRUE(label->Object().IsActiveInHierarchy());
}

// The home's header and dock lie under the overlay in the panels' order, so the overlay keeps itself off them.
TEST_F(WorldUITest, WhatFollowsTheWorldShowsOnlyBetweenTheHomesHeaderAndDock) {
    // Puts a number at the given spot and tells whether it can be seen. It is looked at after 0.05
    // seconds, when it has been placed but not yet faded, and recycled so that the next call
    // doesn't add to it.
    const auto shownAt = [&](Vector2 viewport) {
        MovePoint(viewport);
        const Handle<WorldWidget> label = m_Panel->AllocateHitIdleUI(m_Point, 1);
        Wait(0.05);
        const bool shown = Engine::IsShownOnScreen(*label->Object().GetChild(0));
        label->Recycle();
        return shown;
    };
    // A number stands a little above what it follows.
    constexpr Vector2 kUnderHeader{0.5f, 0.9f}, kUnderDock{0.5f, -0.03f};
    EXPECT_TRUE(shownAt({0.5f, 0.5f}));
    EXPECT_FALSE(shownAt(kUnderHeader));
    // The point itself is just below the screen, but the number above it would reach into the
    // dock.
    EXPECT_FALSE(shownAt(kUnderDock));

    // A coin rises from the world to its counter in the top bar, over the header.
    MovePoint(kUnderHeader);
    const Handle<WorldWidget> coin = m_Panel->AllocateCoinUI(m_Point);
    ASSERT_TRUE(coin);
    Wait(0.05);
    EXPECT_TRUE(Engine::IsShownOnScreen(*coin->GetObject()));

    // Over the battle nothing of the home is left to keep clear of.
    UIMgr::S()->ClosePanelAsUIID(UIID::IdlePanel);
    Wait(0.1);
    EXPECT_TRUE(shownAt(kUnderHeader));
    EXPECT_TRUE(shownAt(kUnderDock));
}

// The warning of the street's boss stands where the street is, and goes once the base is scrolled down to the
// factories.
TEST_F(WorldUITest, TheStreetsBossWarningHidesWhileTheStreetIsOutOfView) {
    UIMgr::S()->OpenBottomPanel(UIID::BossTipsPanel, {}, {false});
    Wait(0.1);
    const auto warning = UIMgr::S()->FindPanel(UIID::BossTipsPanel);
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->customVisibleFlag());

    const Handle<GameCamMgr> camera = GameCamMgr::Existing();
    // A following camera would be free to move back by itself and undo the shift below.
    camera->SetFollowState(false);  // As if a drag had taken it there.
    const Vector3 rest = camera->Object().GetLocalPosition();
    camera->Object().SetLocalPosition(rest - Vector3(0, 10, 0));
    Wait(0.1);

    // The panel stays open and only its visibility flag changes, which is why it can come back
    // once the camera is at rest again.
    EXPECT_FALSE(warning->customVisibleFlag());
    camera->Object().SetLocalPosition(rest);
    Wait(0.1);
    EXPECT_TRUE(warning->customVisibleFlag());
}

// A popup's dimming covers the world's overlay, which stays in its place among the panels.
TEST_F(WorldUITest, APopupsMaskLiesOverTheOverlay) {
    UIMgr::S()->OpenTopPanel(UIID::SettingPanel);
    Wait(0.5);
    const auto mask = UIMgr::S()->FindPanel(EngineUI::MaskPanel);
    ASSERT_TRUE(mask);
    // Asks for the canvas each object is drawn on, so the two checks compare drawing order: home,
    // then overlay, then mask.
    const auto orderOf = [](Handle<SceneObject> object) { return Engine::Canvas::Of(*object)->GetSortingOrder(); };
    EXPECT_LT(orderOf(m_Panel->GetObject()), orderOf(mask->GetObject()));
    EXPECT_LT(orderOf(UIMgr::S()->FindPanel(UIID::IdlePanel)->GetObject()), orderOf(m_Panel->GetObject()));
}

}  // namespace
}  // namespace Torvane::Game
