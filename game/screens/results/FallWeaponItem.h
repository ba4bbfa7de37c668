#pragma once

#include "game/world/battle/rewards/FallItem.h"

namespace Engine {
class Slider;
}  // namespace Engine

namespace Torvane::Game {

// The reward card of a weapon. It shows the weapon as the player has it now, with this reward in.
class FallWeaponItem final : public FallItem {
public:
    static void Describe(Engine::Fields<FallWeaponItem>& fields);

    using FallItem::Init;
    // `haveProp` says that the player owned it before.
    void Init(int fallID, const BigInteger& fallCnt, int star, bool haveProp,
              std::shared_ptr<Engine::SpriteAtlas> atlas);

private:
    Handle<Engine::Image> m_ImgWhiteRes;
    Handle<Engine::Text> m_TxtName;
    Handle<Engine::Text> m_TxtAtk;
    Handle<Engine::Text> m_TxtIsNew;
    Handle<Engine::Text> m_TxtProgress;
    Handle<Engine::Slider> m_SldProgress;
    Handle<SceneObject> m_StarRoot;
    Handle<SceneObject> m_GoStar;
    Handle<SceneObject> m_GoMax;  // There are clips for a star.
    bool m_HaveProp = false;
};

}  // namespace Torvane::Game
