#pragma once

#include <vector>

#include "game/core/scenes/IGameModule.h"
#include "pellam/kernel/Singleton.h"

namespace Torvane::Game {

class EntityBase;

// Gives the entities of the shooting battle their ids, and ticks them in the order they joined. No id is used twice
// in a run, so an event that comes late can't reach a stranger.
class EntityMgr final : public TSingleton<EntityMgr>, public IGameModule {
public:
    static constexpr int kFirstId = 100000;

    void Init(Handle<ISceneCtrller> /*ctrller*/) override { m_Pause = false; }
    void Tick(float fDeltaTime) override;
    void Clean() override { UnRegisterAll(); }
    void RegisterEvts() override {}
    void UnRegisterEvts() override {}

    // Stops the ticks until the next battle. Events and timers still reach the entities.
    void Pause(bool pause) { m_Pause = pause; }

    // An entity that has an id already is ignored.
    void RegisterEntity(Handle<EntityBase> entity);
    void UnRegisterEntity(Handle<EntityBase> entity);
    // Destroys every entity's object.
    void UnRegisterAll();
    // Null when it is gone.
    Handle<EntityBase> FindEntity(int entityId) const;

private:
    int m_Counter = kFirstId;
    bool m_Pause = false;
    std::vector<Handle<EntityBase>> _entities;
};

}  // namespace Torvane::Game
