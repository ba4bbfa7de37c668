#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/core/Define.h"

namespace Torvane::Game {

// An actor of the shooting battle. Once it has joined EntityMgr it has an id, by which events address it, and it is
// ticked every frame until its object is destroyed.
class EntityBase : public Engine::Component {
public:
    virtual void Tick(float /*delayTime*/) {}

    int entityID() const { return m_EntityId; }
    void SetEntityID(int id) { m_EntityId = id; }

private:
    int m_EntityId = Define::INVALID_ID;
};

}  // namespace Torvane::Game
