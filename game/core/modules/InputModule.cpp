/*
 * Connects the back key's fallback and the F1 to F6 handlers when the module awakes, then drives
 * both key readers from the late update. The handlers are bound to this object, which also owns
 * the readers.
 */
#include "game/core/modules/InputModule.h"

#include "pellam/kernel/Log.h"

namespace Torvane::Game {

void InputModule::OnComAwake() {
    m_KeyCodeTracker.SetDefaultProcessListener({this, &InputModule::ShowBackKeydownTips});
    const auto onRelease = [this](Engine::Key key, void (InputModule::*action)()) {
        // Of the three callback places only the middle one, for the release, is filled.
        m_KeyboardInputter.RegisterKeyCodeMonitor(key, nullptr, {this, action}, nullptr);
    };
    onRelease(Engine::Key::F1, &InputModule::OnClickF1);
    onRelease(Engine::Key::F2, &InputModule::OnClickF2);
    onRelease(Engine::Key::F3, &InputModule::OnClickF3);
    onRelease(Engine::Key::F4, &InputModule::OnClickF4);
    onRelease(Engine::Key::F5, &InputModule::OnClickF5);
    onRelease(Engine::Key::F6, &InputModule::OnClickF6);
}

void InputModule::OnComLateUpdate(float /*dt*/) {
    m_KeyboardInputter.LateUpdate();
    m_KeyCodeTracker.LateUpdate();
}

void InputModule::OnSceneLoadResult(std::string_view sceneName, bool result) {
    Log::i("SceneLoad:{0} {1}", sceneName, result);
}

}  // namespace Torvane::Game
