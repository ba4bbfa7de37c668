#include "game/screens/home/HomeCover.h"

#include <algorithm>
#include <array>

#include "game/core/UIID.h"
#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"
#include "pellam/ui/UIMgr.h"

namespace Torvane::Game {
namespace {

// The screens that cover the base through this. The top bar opens the warehouse over the battle preparation too.
constexpr std::array kCoveringScreens{UIID::StartBattlePanel, UIID::WarehousePanel};

bool IsStillCovered() {
    // A closing screen has left the open list before its close hook runs, so only the others count.
    const auto ui = UIMgr::Existing();
    return ui && std::ranges::any_of(kCoveringScreens, [&](UIID screen) { return ui->HasPanelActiveInScene(screen); });
}

}  // namespace

void SetHomeCovered(bool isCovered) {
    // One screen closing over another leaves the base covered until the last of them closes.
    if (!isCovered && IsStillCovered()) return;
    if (const auto topBar = TopInfoPanel::S()) topBar->ShowSetting(!isCovered);
    if (const auto worldUI = WorldUIPanel::S()) worldUI->SetEffectState(!isCovered);
}

}  // namespace Torvane::Game
