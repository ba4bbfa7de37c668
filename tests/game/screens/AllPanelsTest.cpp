#include "game/core/UIID.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIIds.h"
#include "pellam/ui/UIMgr.h"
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

}  // namespace
}  // namespace Torvane::Game
