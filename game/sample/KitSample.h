#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class AnimatedElement;
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Torvane::Game {

// Wires up the scene that shows the UI kit: tabs that switch pages, a page of every icon, a popup that spends
// made-up coins, and a full-screen page. The game never loads it.
class KitSample final : public Engine::Component {
public:
    static void Describe(Engine::Fields<KitSample>& fields);

private:
    // Something that one button shows and another hides.
    struct Overlay {
        static void Describe(Engine::Fields<Overlay>& fields);

        Engine::Handle<Engine::AnimatedElement> element;
        Engine::Handle<Engine::Button> open;
        Engine::Handle<Engine::Button> close;
    };

    void OnStart() override;
    void ListIcons();

    Overlay m_Popup;
    Overlay m_Store;
    Engine::Handle<Engine::Button> m_Buy;
    Engine::Handle<Engine::Text> m_Coins;
    std::vector<Engine::Handle<Engine::Toggle>> m_Tabs;
    std::vector<Engine::Handle<Engine::SceneObject>> m_Pages;
    Engine::Handle<Engine::SceneObject> m_LastCard;
    Engine::Handle<Engine::SceneObject> m_IconGrid;
};

}  // namespace Torvane::Game
