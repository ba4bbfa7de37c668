/*
 * Keeps the list of battle entities that the ticks walk and that lookups by id search, from their
 * Init until they are destroyed.
 */
#include "game/world/battle/EntityMgr.h"

#include "game/world/battle/EntityBase.h"

namespace Torvane::Game {

void EntityMgr::Tick(float fDeltaTime) {
    if (m_Pause) return;
    // By index, since an entity that joins during the pass is ticked in it too.
    for (size_t i = 0; i < _entities.size(); ++i) {
        // The handle is copied, since a join during the tick may move the vector's elements.
        if (const Handle<EntityBase> entity = _entities[i]) entity->Tick(fDeltaTime);
    }
}

void EntityMgr::RegisterEntity(Handle<EntityBase> entity) {
    if (entity->entityID() != Define::INVALID_ID) return;
    entity->SetEntityID(m_Counter++);
    _entities.push_back(entity);
}

void EntityMgr::UnRegisterEntity(Handle<EntityBase> entity) { std::erase(_entities, entity); }

Handle<EntityBase> EntityMgr::FindEntity(int entityId) const {
    for (const Handle<EntityBase>& entity : _entities) {
        if (entity && entity->entityID() == entityId) return entity;
    }
    return {};
}

void EntityMgr::UnRegisterAll() {
    // The list is emptied first, so an entity that unregisters as it is destroyed erases nothing
    // from the copy being walked.
    for (const Handle<EntityBase>& entity : std::exchange(_entities, {})) {
        if (entity) Engine::Destroy(entity->GetObject());
    }
}

}  // namespace Torvane::Game
