/*
 * Makes the guide components known to the engine in one call, with their types in a single list.
 */
#include "game/tutorial/guide/Register.h"

#include "game/tutorial/guide/GuideWordPanels.h"

namespace Torvane::Game {

void RegisterGuidePanels() {
    Engine::RegisterComponents<GuideWordsPanel, GuideWordItem, MyGuideWordsPanel, SimpleGuideHandPanel,
                               MyGuideUpgradeButtonPanel>();
}

}  // namespace Torvane::Game
