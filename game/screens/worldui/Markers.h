#pragma once

#include <memory>

#include "game/world/shared/WorldWidget.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

// Widgets that stay over something in the world until their owner calls Recycle.
namespace Torvane::Game {

class RoleData;

// A marker with an arrow that points at it from the screen's edge while it is near that edge or beyond. Unlike the
// other widgets, it keeps following its thing while that is out of view.
class EdgeMarker : public WorldWidget {
public:
    static void Describe(Engine::Fields<EdgeMarker>& fields);

    void Recycle() override;

protected:
    void Show();

private:
    void OnCreate() override;
    bool IsNeedUpdate() override;

    Handle<SceneObject> m_TrsArrow;  // It points along its y axis.
    Handle<SceneObject> canves;
};

class WorldUI_Enemy final : public EdgeMarker {
public:
    void SetValue() { Show(); }
};

class WorldUI_Goods final : public EdgeMarker {
public:
    static void Describe(Engine::Fields<WorldUI_Goods>& fields);

    // 0 is health, 1 a coin and 2 a heap of them.
    void SetValue(int type);

private:
    Handle<SceneObject> m_ObjHp;
    Handle<SceneObject> m_ObjCoin;
    Handle<SceneObject> m_ObjCoinBig;
};

// The time that a soldier has left.
class WorldUI_HpRoleSld final : public LifeBar {
public:
    static void Describe(Engine::Fields<WorldUI_HpRoleSld>& fields);

    // Hides it until its next value.
    void ResetScale() { SetScale(0); }
    void SetValue(float value) override;

private:
    Handle<Engine::Slider> m_Hp;
};

class WorldUI_Weakness final : public WorldWidget {
public:
    void SetValue() { SetScale(1); }
};

// The panel's one health bar, which isn't pooled. It hides when the enemy it was given dies.
class WorldUI_Enemyhp final : public WorldWidget {
public:
    static void Describe(Engine::Fields<WorldUI_Enemyhp>& fields);

    // The battle's own screen shows the boss's health, so there is nothing to feed it.
    void SetValue() {}
    void Hide();

    std::shared_ptr<RoleData> playerData;
    std::shared_ptr<RoleData> enemyData;

private:
    void OnUpdate() override;

    Handle<Engine::Image> m_ImgHp;
    Handle<Engine::Image> m_ImgHpBg;
};

}  // namespace Torvane::Game
