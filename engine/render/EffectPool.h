#pragma once

#include "engine/scene/SceneObject.h"

// Reuses the copies of effects: one pool for each original, made on its first spawn. Idle copies wait inactive under
// an object that is kept across scenes.
namespace Engine::EffectPool {

// An active copy, placed before it is activated. Null for a null original.
Handle<SceneObject> Spawn(Handle<SceneObject> original, Vector3 position = {}, Quaternion rotation = kNoRotation,
                          Handle<SceneObject> parent = {});
// Returns a copy to its pool; repeating that is harmless. An object that came from no pool is destroyed.
void Despawn(Handle<SceneObject> copy);

// Caps how many copies exist; 0 is no cap. At the cap, a spawn takes over the oldest copy in use.
void SetCapacity(Handle<SceneObject> original, int capacity);
// The copies that exist, in use or idle.
int CountCopies(Handle<SceneObject> original);

// Forgets every pool and destroys the idle copies.
void Clear();

}  // namespace Engine::EffectPool
