#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"

namespace Torvane::Game {

// What a soldier at home needs of the gun in his hands: where its shots leave from, which way they go, and its
// flash. The guns of the shooting battle provide it, so that both scenes put the same templates in a soldier's hands.
class HeldGun {
public:
    virtual Handle<SceneObject> muzzle() const = 0;
    // On the barrel, behind the muzzle: a shot flies from it through the muzzle.
    virtual Handle<SceneObject> scopePoint() const = 0;
    virtual void ShowFire() = 0;

protected:
    ~HeldGun() = default;
};

}  // namespace Torvane::Game
