#pragma once

#include <vector>

#include "game/core/scenes/IGameModule.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

class EntityBase;

// Ticks the entities of the shooting battle, in the order they joined.
class EntityMgr final : public TSingleton<EntityMgr>, public IGameModule {
public:
    void Init(Handle<ISceneCtrller> /*ctrller*/) override { m_Pause = false; }
    void Tick(float fDeltaTime) override;
    // Destroys every entity's object.
    void Clean() override;
    void RegisterEvts() override {}
    void UnRegisterEvts() override {}

private:
    bool m_Pause = false;
    std::vector<Handle<EntityBase>> _entities;
};

}  // namespace Torvane::Game
