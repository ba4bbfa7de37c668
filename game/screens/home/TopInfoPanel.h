#pragma once

#include "game/Common.h"
#include "pellam/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// The bar across the top of the home and battle screens: the player's level and balances, and the way to the
// settings. Flying rewards find their targets in it by name: "TopUICoinIcon" and the like.
class TopInfoPanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<TopInfoPanel>& fields);

    // Null until the home scene has first opened it. It then stays open.
    static Handle<TopInfoPanel> S() { return s_Instance; }

    void ShowSetting(bool isShow);
    // Hides the settings button and the add buttons of coins and diamonds.
    void SetGamingState(bool isGaming);
    // The three clip counters, which are hidden on every opening.
    void ShowClip(bool isShow);

private:
    void OnUIInit() override;
    void OnOpen() override;

    void UpdateCounts();
    void UpdateExp();
    void ShowStaminaTip();

    static inline Handle<TopInfoPanel> s_Instance;

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnSetting;
    Handle<Engine::Text> m_TxtCoin;
    Handle<Engine::Text> m_TxtDiamond;
    Handle<Engine::Text> m_TxtStrength;
    Handle<Engine::Text> m_TxtPlayerLv;
    Handle<Engine::Slider> m_ImgExp;
    Handle<Engine::Button> m_BtnAddCoin;
    Handle<Engine::Button> m_BtnDiamond;
    Handle<Engine::Button> m_BtnStrength;
    Handle<SceneObject> m_ObjLvBg;
    Handle<SceneObject> m_ObjClipBg;
    Handle<Engine::Text> m_TxtWeapon;
    Handle<Engine::Text> m_TxtAccessories;
    Handle<Engine::Text> m_TxtClothes;
    Handle<SceneObject> m_ObjMaxStamino;
};

// A panel that does nothing but ease in and out.
class TopPanel final : public AbstractAnimPanel {};

}  // namespace Torvane::Game
