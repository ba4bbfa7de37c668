#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/world/shared/WorldWidget.h"

namespace Pellam {
class BigInteger;
}

namespace Torvane::Game {

// What the world shows over itself: hit numbers, gains, coin icons that fly to the top bar, life bars and markers.
// The world only asks for them; the screens draw them. The world-UI panel implements this and hands itself over as
// it first opens, so it stays null while the game starts. Main thread only.
class WorldOverlay {
public:
    // Null until the panel has opened, and once it is gone.
    static Handle<WorldOverlay> S() { return s_Current; }
    static void Set(Handle<WorldOverlay> overlay) { s_Current = overlay; }

    // These follow `position`, and return to their pools by themselves.
    virtual void AllocateHitUI(Handle<SceneObject> position, const BigInteger& hp, bool head, bool crit,
                               bool offset) = 0;
    // While the number over that enemy is still on show, the hit adds to it instead of piling a new one on top.
    virtual Handle<WorldWidget> AllocateHitIdleUI(Handle<SceneObject> position, const BigInteger& hp) = 0;
    virtual Handle<WorldWidget> AllocateHitFpsUI(Handle<SceneObject> position, const BigInteger& hp) = 0;
    virtual Handle<WorldWidget> AllocateAddCoin(Handle<SceneObject> position, const BigInteger& add) = 0;
    // Null when no coin flies: showsCoins is false, or there is no top bar to fly to.
    virtual Handle<WorldWidget> AllocateCoinUI(Handle<SceneObject> position, Handle<SceneObject> parent = {}) = 0;

    // These follow `position` until the caller gives them back with their Recycle.
    // `type` is 0 for health, 1 for a coin and 2 for a heap of them.
    virtual Handle<WorldWidget> AllocateGoodsUI(Handle<SceneObject> position, int type) = 0;
    virtual Handle<WorldWidget> AllocateEnemyUI(Handle<SceneObject> position) = 0;
    virtual Handle<LifeBar> AllocateHpRoleSlider(Handle<SceneObject> position) = 0;
    virtual Handle<WorldWidget> AllocateWeakness(Handle<SceneObject> position) = 0;

    // Bursts of icons that fly from a world position to their counters. They are drawn under `parent`, or else the
    // top bar.
    virtual void AllocateDiamondUIRandom(Vector3 position, Handle<SceneObject> parent = {}) = 0;
    virtual void AllocateCoinUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) = 0;
    virtual void AllocateDiamondUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) = 0;
    virtual void AllocateStrengthUIRandomLow(Vector3 position, Handle<SceneObject> parent = {}) = 0;

    virtual void HideEnemyHp() = 0;
    // Whether coins may fly out of the world. A screen that covers the base turns it off while it is open.
    virtual bool showsCoins() const = 0;
    // Where a piece of the world's own UI, such as a crosshair, goes to be drawn with the rest.
    virtual Handle<SceneObject> layer() const = 0;

protected:
    ~WorldOverlay() = default;

private:
    static inline Handle<WorldOverlay> s_Current;
};

}  // namespace Torvane::Game
