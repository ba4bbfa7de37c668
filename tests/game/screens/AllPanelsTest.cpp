#include <algorithm>
#include <functional>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Control.h"
#include "game/core/UIID.h"
#include "game/core/record/BasementData.h"
#include "game/world/fx/GameCamMgr.h"
#include "game/world/idle/BasementCtrller.h"
#include "game/world/idle/BasementView.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/FloatMessage.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIIds.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/stock/FloatMessagePanel.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using AllPanelsTest = Testing::GameTest;

// Several of them have no way in, so nothing else would notice a wrong path or a template that has fallen behind.
TEST_F(AllPanelsTest, EveryRegisteredPanelOpensAndClosesWithoutArguments) {
    BootToHome();
    int opened = 0;
    for (const int band : {0, 100000, 200000}) {
        for (int id = band; id <= band + static_cast<int>(UIID::WarehousePanel); ++id) {
            if (!UIDataTable::Get(id) || UIMgr::S()->FindPanel(id)) continue;
            SCOPED_TRACE(id);
            bool isOpen = false;
            UIMgr::S()->OpenTopPanel(id, [&](Handle<AbstractPanel> panel) { isOpen = panel != nullptr; });
            Wait(1);
            // A transition to nowhere closes at once.
            EXPECT_EQ(isOpen, id != static_cast<int>(EngineUI::ColorFadeTransition));
            UIMgr::S()->ClosePanelAsUIID(id);
            Wait(0.1);
            EXPECT_FALSE(UIMgr::S()->FindPanel(id));
            opened += isOpen;
        }
    }
    EXPECT_GT(opened, 30);
}

// A screen's corners, in the plane of the overlay canvases.
struct Box {
    float left, bottom, right, top;

    static Box Of(const SceneObject& object) {
        const auto corners = Engine::UIRect::WorldCornersOf(object);
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vector3& corner : corners) {
            box = {std::min(box.left, corner.x), std::min(box.bottom, corner.y), std::max(box.right, corner.x),
                   std::max(box.top, corner.y)};
        }
        return box;
    }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// What a toast must leave readable: the shown texts and controls under an object, with their names.
std::vector<std::pair<std::string, Engine::Rect>> ReadablePartsOf(const SceneObject& object) {
    std::vector<std::pair<std::string, Engine::Rect>> parts;
    const auto add = [&parts](const auto& found) {
        for (const auto& part : found) {
            if (Engine::IsShownOnScreen(part->Object())) {
                parts.emplace_back(part->Object().GetName(), *Engine::GetScreenRect(part->Object()));
            }
        }
    };
    add(object.GetComponentsInChildren<Engine::Text>());
    add(object.GetComponentsInChildren<Engine::Control>());
    return parts;
}

class ToastPlacementTest : public Testing::GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ToastPlacementTest() : GameTest(OfSize(GetParam())) {}

    static Engine::ApplicationOptions OfSize(std::pair<int, int> size) {
        Engine::ApplicationOptions options = DefaultOptions();
        std::tie(options.width, options.height) = size;
        return options;
    }

    // Raises a toast and follows its plate through its move and its fade, checking that it stays wholly on screen and
    // clear of `kept`, which is read again at each step.
    void FollowToast(const std::function<std::vector<std::pair<std::string, Engine::Rect>>()>& kept, int& checked) {
        FloatMessage::S()->ShowMsg("Not enough coins!");
        const Engine::Rect screen{0, 0, Engine::Screen::GetSize().x, Engine::Screen::GetSize().y};
        for (const double step : {0.02, 0.5, 0.5, 0.5, 0.4}) {
            Wait(step);
            const auto plate = UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel)->Object().FindDescendant("Plate");
            ASSERT_TRUE(plate && plate->IsActiveInHierarchy());
            const Engine::Rect toast = *Engine::GetScreenRect(*plate);
            EXPECT_TRUE(screen.Contains(toast.GetMin()) && screen.Contains(toast.GetMax() - Vector2(1)));
            for (const auto& [name, part] : kept()) {
                EXPECT_FALSE(toast.Overlaps(part)) << name;
                ++checked;
            }
        }
        Wait(1.5);
    }
};

// A refusal answers a tap on a panel, so its toast must leave the panel's title and its way out readable, all the way.
TEST_P(ToastPlacementTest, AToastNeverCoversAPanelsTitleOrCloseButton) {
    BootToHome();
    int checked = 0;
    for (const UIID id : {UIID::SettingPanel, UIID::DoubleSpeedPanel, UIID::DoubleIncomePanel, UIID::GetCoinPanel,
                          UIID::UpgradePropPanel, UIID::WarehousePanel, UIID::StorePanel}) {
        SCOPED_TRACE(EnumeratorName(id));
        UIMgr::S()->OpenPanel(id, {});
        Wait(1);
        const auto panel = UIMgr::S()->FindPanel(id);
        ASSERT_TRUE(panel);
        FloatMessage::S()->ShowMsg("Not enough coins!");
        for (const double step : {0.02, 0.5, 0.5}) {
            Wait(step);
            const auto plate = UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel)->Object().FindDescendant("Plate");
            for (const char* part : {"Title", "Close"}) {
                const auto covered = panel->Object().FindDescendant(part);
                if (!covered || !covered->IsActiveInHierarchy()) continue;
                EXPECT_FALSE(Box::Of(*plate).Overlaps(Box::Of(*covered))) << part;
                ++checked;
            }
        }
        UIMgr::S()->ClosePanelAsUIID(id);
        Wait(2.5);
    }
    EXPECT_GT(checked, 20);
}

// At home a refusal answers a factory's button, which the base may have scrolled anywhere below its header; on the
// detail screen, its Upgrade button. Either way the toast keeps to what isn't pressed, and lets the pointer through.
TEST_P(ToastPlacementTest, AToastKeepsOffTheButtonsOfHomeAndOfTheDetailScreen) {
    BootToHome();
    Wait(1);
    const auto plate = [] {
        return UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel)->Object().FindDescendant("Plate");
    };
    const auto watch = [&](const std::function<void()>& check) {
        FloatMessage::S()->ShowMsg("Not enough coins!");
        for (const double step : {0.02, 0.5, 0.5, 0.5}) {
            Wait(step);
            check();
            const std::optional<Engine::Rect> seen = Engine::GetScreenRect(*plate());
            ASSERT_TRUE(seen);
            for (const Handle<SceneObject>& hit : Engine::Pointer::RaycastAll(seen->GetCenter())) {
                EXPECT_NE(hit->GetComponentInParents<AbstractPanel>(),
                          UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel));
            }
        }
        Wait(2.5);
    };

    const SceneObject& bar = UIMgr::S()->FindPanel(UIID::TopInfoPanel)->Object();
    const SceneObject& home = UIMgr::S()->FindPanel(UIID::IdlePanel)->Object();
    const Box tasks = Box::Of(*home.FindDescendant("Tasks"));
    watch([&] {
        const Box toast = Box::Of(*plate());
        for (const char* part : {"Settings", "Coins", "Warehouse", "Stamina"}) {
            EXPECT_FALSE(toast.Overlaps(Box::Of(*bar.FindDescendant(part)))) << part;
        }
        // Give up shows there during a boss fight.
        EXPECT_FALSE(toast.Overlaps(Box::Of(*home.FindDescendant("GiveUp"))));
        EXPECT_GE(toast.bottom, tasks.bottom - 0.05f * (tasks.top - tasks.bottom));
    });

    UIMgr::S()->OpenPanel(UIID::UpgradePropPanel, {});
    Wait(1);
    const SceneObject& detail = UIMgr::S()->FindPanel(UIID::UpgradePropPanel)->Object();
    watch([&] {
        const Box toast = Box::Of(*plate());
        for (const char* part : {"Close", "Title", "Facts", "Last", "Next", "Sheet", "Actions"}) {
            const auto covered = detail.FindDescendant(part);
            ASSERT_TRUE(covered) << part;
            EXPECT_FALSE(toast.Overlaps(Box::Of(*covered))) << part;
        }
    });
}

// A refusal or a missing video is raised on a popup, often by the very button that the player pressed there; the toast
// leaves the popup's window readable and pressable, and the bar that stays over a popup's dimming too. The boosts'
// windows at 720x960 leave no band free of text anywhere, and there it lies over the picture and its "x2".
TEST_P(ToastPlacementTest, AToastKeepsOffTheTextsAndButtonsOfThePopupItWasRaisedOn) {
    BootToHome();
    int checked = 0;
    const std::vector<std::pair<UIID, Args>> popups{
        {UIID::SettingPanel, {}},    {UIID::DoubleSpeedPanel, {}},        {UIID::DoubleIncomePanel, {}},
        {UIID::GetCoinPanel, {}},    {UIID::OfflineRewardsPanel, {1800}}, {UIID::UpgradePropStarPanel, {}},
        {UIID::DrawConfirmPanel, {}}};
    for (const auto& [id, args] : popups) {
        SCOPED_TRACE(EnumeratorName(id));
        UIMgr::S()->OpenPanel(id, args);
        Wait(1);
        const auto panel = UIMgr::S()->FindPanel(id);
        ASSERT_TRUE(panel);
        ASSERT_FALSE(panel->Object().GetComponentsInChildren<ToastFrame>().empty());
        const auto bar = UIMgr::S()->FindPanel(UIID::TopInfoPanel);
        FollowToast(
            [&] {
                auto kept = ReadablePartsOf(panel->Object());
                std::erase_if(kept, [](const auto& part) { return part.first == "Factor"; });
                if (bar && bar->sortingOrder() > panel->sortingOrder()) {
                    for (auto& part : ReadablePartsOf(bar->Object())) kept.push_back(std::move(part));
                }
                return kept;
            },
            checked);
        UIMgr::S()->ClosePanelAsUIID(id);
        Wait(1);
    }
    EXPECT_GT(checked, 300);
}

// The base may be scrolled until a factory's notice of a new stage stands under the home's lane for toasts, and the
// next tap on its Upgrade is refused; the figures that the player is weighing stay readable, and so do the buttons.
TEST_P(ToastPlacementTest, AToastKeepsOffAFactorysNoticeWhereverTheBaseIsScrolled) {
    WriteSave(R"({"strCoins":"500"})");
    BootToHome();
    Wait(1);
    Handle<BasementView> view;
    for (const auto& factory : Engine::Scenes::FindComponents<BasementCtrller>()) {
        if (factory->data()->saveData->id == 0) view = factory->Object().GetComponentInChildren<BasementView>();
    }
    ASSERT_TRUE(view);
    view->OnClickUnlcok();
    Wait(0.5);
    const Handle<SceneObject> notice = view->Object().FindDescendant("Notice");
    ASSERT_TRUE(notice && notice->IsActiveInHierarchy());

    // Moves the base until the notice stands where the home's toasts run.
    const Handle<GameCamMgr> camera = GameCamMgr::Existing();
    camera->SetFollowState(false);
    const SceneObject& lane = *UIMgr::S()->FindPanel(UIID::IdlePanel)->Object().FindDescendant("ToastLane");
    const float goal = Engine::GetScreenRect(lane)->GetCenter().y;
    const auto height = [&] { return Engine::GetScreenRect(*notice)->GetCenter().y; };
    const float before = height();
    camera->Object().SetLocalPosition(camera->Object().GetLocalPosition() - Vector3(0, 1, 0));
    Wait(0.05);
    const float perUnit = height() - before;
    ASSERT_NE(perUnit, 0);
    camera->Object().SetLocalPosition(camera->Object().GetLocalPosition() - Vector3(0, (goal - height()) / perUnit, 0));
    Wait(0.05);
    ASSERT_NEAR(height(), goal, 4);

    int checked = 0;
    FollowToast([&] { return ReadablePartsOf(view->Object()); }, checked);
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastPlacementTest,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(540, 1200),
                                         std::pair(447, 994)));

}  // namespace
}  // namespace Torvane::Game
