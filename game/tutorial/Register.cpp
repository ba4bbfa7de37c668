#include "game/tutorial/Register.h"

#include "game/tutorial/TestGuidePanel.h"
#include "game/tutorial/guide/GuideWordPanels.h"

namespace Torvane::Game {

void RegisterTutorial() {
    Engine::RegisterComponents<TestGuidePanel, TestGuideItem, TestGuideAlaphPanel>();
    Engine::RegisterComponents<GuideWordsPanel, GuideWordItem, MyGuideWordsPanel, SimpleGuideHandPanel,
                               MyGuideUpgradeButtonPanel>();
}

}  // namespace Torvane::Game
