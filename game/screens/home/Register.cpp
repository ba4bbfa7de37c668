/*
 * Registers the home screens' component types with the engine, including parts that panels hold by
 * handle, such as IdleWorldUI_go and HomeBottomItem.
 */
#include "game/screens/home/Register.h"

#include "game/screens/home/BottomPanel.h"
#include "game/screens/home/HomePanel.h"
#include "game/screens/home/IdlePanel.h"
#include "game/screens/home/TaskItem.h"
#include "game/screens/home/TopInfoPanel.h"

namespace Torvane::Game {

void RegisterHomeScreens() {
    Engine::RegisterComponents<TopInfoPanel, TopPanel, IdlePanel, IdleWorldUI_go, TaskItem, HomePanel, BottomPanel,
                               HomeBottomItem>();
}

}  // namespace Torvane::Game
