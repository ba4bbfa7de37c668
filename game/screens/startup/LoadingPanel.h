#pragma once

#include <vector>

#include "game/Common.h"
#include "game/widgets/ClosingPanel.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Pellam {
class ResLoader;
}

namespace Torvane::Game {

// Covers a change of scene, while a wave runs through the letters of its caption. It is kept for the next change once
// it has closed, but its street, the largest picture of the game, is loaded while it is open and let go when it closes.
class LoadingPanel final : public ClosingPanel {
public:
    static void Describe(Engine::Fields<LoadingPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void BeforDestroy() override;

    void Jump(int tick);
    void LandLetters();
    void ReleaseStreet();

    Handle<SceneObject> m_TrsRootTexts;
    Handle<Engine::Image> m_ImgStreet;
    std::shared_ptr<Pellam::ResLoader> m_StreetLoader;
    std::vector<Handle<Engine::Text>> m_LoadingTexts;
    float m_TotalDelay = 0;
    int m_TimerId = 0;
};

}  // namespace Torvane::Game
