#pragma once

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"
#include "pellam/kernel/app/KeyCodeTracker.h"
#include "pellam/kernel/app/KeyboardInputter.h"

namespace Torvane::Game {

// Polls the keys once a frame, which is what brings the back key to the panels.
class InputModule final : public AbstractModule {
public:
    void OnComLateUpdate(float dt) override;
    void OnSceneLoadResult(std::string_view sceneName, bool result);

private:
    void OnComAwake() override;

    // A back key that no panel wants does nothing.
    void ShowBackKeydownTips() {}
    // Places for a developer's shortcuts. Each runs when its key is released.
    void OnClickF1() {}
    void OnClickF2() {}
    void OnClickF3() {}
    void OnClickF4() {}
    void OnClickF5() {}
    void OnClickF6() {}

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;
};

}  // namespace Torvane::Game
