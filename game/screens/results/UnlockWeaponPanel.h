#pragma once

#include "game/Common.h"
#include "game/widgets/PopupPanel.h"

namespace Engine {
class Button;
class SpriteAtlas;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// Presents a factory's own weapon, whose item id is its argument.
class UnlockWeaponPanel final : public PopupPanel {
public:
    static void Describe(Engine::Fields<UnlockWeaponPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;  // The first has the icons.
    Handle<Engine::Button> m_BtnGet;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtAtk;
    Handle<Engine::Text> m_TxtTime;
    Handle<Engine::Text> m_TxtTips;
    Handle<Engine::SpriteRenderer> m_SpIcon;
};

}  // namespace Torvane::Game
