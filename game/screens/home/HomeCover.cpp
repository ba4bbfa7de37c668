#include "game/screens/home/HomeCover.h"

#include "game/screens/home/TopInfoPanel.h"
#include "game/screens/worldui/WorldUIPanel.h"

namespace Torvane::Game {

void SetHomeCovered(bool isCovered) {
    if (const auto topBar = TopInfoPanel::S()) topBar->ShowSetting(!isCovered);
    if (const auto worldUI = WorldUIPanel::S()) worldUI->SetEffectState(!isCovered);
}

}  // namespace Torvane::Game
