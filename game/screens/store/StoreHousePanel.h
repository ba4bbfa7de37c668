#pragma once

#include "game/Common.h"
#include "pellam/ui/AbstractPanel.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Torvane::Game {

class PropSaveData;

// A slot of the storehouse. It looks the same whatever it holds.
class StoreHouseItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StoreHouseItem>& fields);

    void Init(const PropSaveData& /*data*/) {}

private:
    Handle<Engine::Image> m_ImgBg;
    Handle<Engine::Image> m_ImgRes;
    Handle<Engine::Image> m_ImgWhiteRes;
    Handle<SceneObject> m_GoStar;
    Handle<SceneObject> m_TfStarRoot;
};

// Shows one slot for each item that the player owns. It has no UI id; the game's own list is the warehouse.
class StoreHousePanel final : public AbstractPanel {
public:
    static void Describe(Engine::Fields<StoreHousePanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;

    Handle<SceneObject> m_TfRoot;
    Handle<SceneObject> m_GoWeapon;
    Handle<Engine::Button> m_BtnClose;
};

}  // namespace Torvane::Game
