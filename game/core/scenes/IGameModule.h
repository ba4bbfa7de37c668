#pragma once

#include "game/Common.h"

namespace Torvane::Game {

// The component that runs one scene.
class ISceneCtrller {
public:
    virtual ~ISceneCtrller() = default;
};

// A system of a scene, which the scene's controller drives. A class that implements it is also a component or a
// singleton. In the scene's first frame Init comes first, then Tick, and RegisterEvts at the frame's end, just before
// the scene's panels are opened.
class IGameModule {
public:
    virtual ~IGameModule() = default;

    virtual void Init(Handle<ISceneCtrller> ctrller) = 0;
    // Every frame, with its length in game time.
    virtual void Tick(float fDeltaTime) = 0;
    // The scene is being unloaded, or the application is quitting. It runs only if Init did.
    virtual void Clean() = 0;
    virtual void RegisterEvts() = 0;
    // The player is leaving the scene. Ticks go on behind the loading screen until Clean.
    virtual void UnRegisterEvts() = 0;
};

}  // namespace Torvane::Game
