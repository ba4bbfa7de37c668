#pragma once

#include <vector>

#include "game/Common.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Text;
}

namespace Torvane::Game {

// Covers a change of scene, while a wave runs through the letters of its caption.
class LoadingPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<LoadingPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

    void Jump(int tick);
    void LandLetters();

    Handle<SceneObject> m_TrsRootTexts;
    std::vector<Handle<Engine::Text>> m_LoadingTexts;
    float m_TotalDelay = 0;
    int m_TimerId = 0;
};

}  // namespace Torvane::Game
