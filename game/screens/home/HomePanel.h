#pragma once

#include <vector>

#include "game/Common.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class SpriteAtlas;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// A plainer home screen than IdlePanel, and one that no other screen opens: the day, the choice of weapons, and the
// shop and the free coins once the player has come far enough for them.
class HomePanel final : public AbstractPanel {
public:
    static constexpr int kFirstShopDay = 2;

    static void Describe(Engine::Fields<HomePanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void UpdateFreeCoins();
    void UpdateOffers();

    std::vector<std::shared_ptr<Engine::SpriteAtlas>> m_Atlas;
    Handle<Engine::Button> m_BtnAdCoin;
    Handle<Engine::Button> m_BtnChooseWeapon;
    Handle<Engine::Text> m_TxtMapLevel;
    Handle<Engine::Button> m_BtnShop;
};

}  // namespace Torvane::Game
