#pragma once

#include <string_view>
#include <vector>

#include "game/world/shared/WorldWidget.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvane::Game {

// An icon that shows itself where it is, flies into its counter on the top bar and returns to its pool.
// With `isUI` it starts from a point of the screen and scatters; otherwise it pulses over the object it follows.
class FlyingIcon : public WorldWidget {
protected:
    // `targetName` is an object below the UI root. When there is none, the icon returns at once.
    void Fly(std::string_view targetName, bool isUI);
    // It leaves its start for the counter. An override calls the base version.
    virtual void OnTakeOff() { SetFollowTransform(nullptr); }
};

// Leaves a trail as it flies.
class WorldUI_Coin final : public FlyingIcon {
public:
    static void Describe(Engine::Fields<WorldUI_Coin>& fields);

    void SetValue(bool isUI);
    void Recycle() override;

private:
    void OnCreate() override;
    void OnTakeOff() override;
    void ShowTrail(bool shown);

    Handle<Engine::ParticleSystem> m_Par;
};

class WorldUI_Diamond final : public FlyingIcon {
public:
    void SetValue(bool isUI) { Fly("TopUIDiamondIcon", isUI); }
};

class WorldUI_Strength final : public FlyingIcon {
public:
    void SetValue(bool isUI) { Fly("TopUIStrengthIcon", isUI); }
};

// Clips of no particular kind.
class WorldUI_Clips final : public FlyingIcon {
public:
    void SetValue(bool isUI) { Fly("TopUIClipsIcon", isUI); }
};

class WorldUI_Clip final : public FlyingIcon {
public:
    static void Describe(Engine::Fields<WorldUI_Clip>& fields);

    // 1 is a weapon's clip, 2 an accessory's and 3 that of clothes. Any other has nowhere to fly.
    void SetValue(int type);

private:
    std::vector<Handle<SceneObject>> m_LstIcon;  // In that order.
};

}  // namespace Torvane::Game
