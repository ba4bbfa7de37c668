/*
 * Lends out copies of a prefab: Allocate takes the last idle handle off m_CacheStack, and Recycle
 * lists it again and moves it below m_Root. InitPool comes first, since it sets the prefab,
 * container and strategy that both rely on. GameObjectPoolGroup finds pools by name, and because
 * copies carry their pool's name, an object alone is enough to send it back. ObjectPoolObserver
 * takes a snapshot of idle counts at each UpdateState.
 */
#include "pellam/resources/pools/GameObjectPool.h"

#include <utility>

#include "pellam/kernel/Log.h"

namespace Pellam {
namespace {

void ResetForCache(Handle<SceneObject> object) {
    if (const auto component = object ? object->GetComponent<PoolObjectComponent>() : nullptr)
        component->OnReset2Cache();
}

}  // namespace

void GameObjectPool::InitPool(std::string poolName, Handle<SceneObject> parent, PoolTemplate prefab, int maxCount,
                              int initCount, IGameObjectPoolStrategy* strategy, PoolGrowth growth) {
    // A set prefab marks the pool as initialised. RemoveAllObject clears it only with
    // `destroyTemplate`.
    if (m_Prefab.object) return Log::e("Already Init GameObjectPool.");
    if (!prefab.object) return;

    m_PoolName = std::move(poolName);
    m_Prefab = std::move(prefab);
    m_MaxCount = maxCount;
    m_Growth = growth;
    m_Strategy = strategy ? strategy : DefaultPoolStrategy::S();
    m_Root = SceneObject::Create(m_PoolName, parent);
    m_Strategy->ProcessContainer(m_Root);

    // With a limit of 5 and 8 wanted, 5 are made, as Recycle would destroy the other 3 at once.
    // With a limit of 0 all 8 are made.
    if (maxCount > 0) initCount = std::min(initCount, maxCount);
    for (int i = 0; i < initCount; ++i) Recycle(CreateNewGameObject());
}

Handle<SceneObject> GameObjectPool::CreateNewGameObject() {
    const Handle<SceneObject> original = m_Prefab.object;
    // The create limit counts every copy ever made: destroying one doesn't lower m_CreateCount. A
    // null here is harmless to InitPool, because Recycle ignores it.
    if (!original || !m_Root || (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount)) return nullptr;
    ++m_CreateCount;
    const Handle<SceneObject> copy =
        Engine::Instantiate(original, original->GetPosition(), original->GetRotation(), m_Root);
    // The copy is placed in the world, but its scale is its own, below the container's.
    const Vector3 container = m_Root->GetWorldScale();
    // An original of world scale 2 below a container of scale 4 gets 2 / 4 = 0.5, which shows as 2
    // again. A container axis of 0 gives 0 instead of a division by zero.
    Vector3 scale = original->GetWorldScale();
    for (int axis = 0; axis < 3; ++axis) scale[axis] = container[axis] == 0 ? 0 : scale[axis] / container[axis];
    copy->SetLocalScale(scale);
    copy->SetName(m_PoolName);
    return copy;
}

Handle<SceneObject> GameObjectPool::Allocate() {
    Handle<SceneObject> result;
    if (!m_CacheStack.empty()) {
        result = m_CacheStack.back();
        m_CacheStack.pop_back();
    } else if (!m_Prefab.object) {
        Log::e("GameObjectPool Not Init With Prefab.");
    }
    // The handle taken from the stack can itself be null; a growing pool then makes a copy in its
    // place.
    if (!result && m_Growth == PoolGrowth::Growing) result = CreateNewGameObject();
    // Before InitPool the strategy is null, but so is the result, so this call isn't reached.
    if (result) m_Strategy->OnAllocate(result);
    return result;
}

void GameObjectPool::Recycle(Handle<SceneObject> t) {
    // An object listed twice would later be handed to two users. The search is linear in the
    // number of idle objects.
    if (!t || std::ranges::count(m_CacheStack, t) > 0) return;
    if (!m_Root || (m_MaxCount > 0 && currentCount() >= m_MaxCount)) {
        // The reset runs before destruction too, so the component gets its one chance to cancel
        // what it started.
        ResetForCache(t);
        Engine::Destroy(t);
        return;
    }
    // It is listed first, since the hooks that the move sets off may recycle it again.
    m_CacheStack.push_back(t);
    t->SetParent(m_Root);
    m_Strategy->OnRecycle(t);
    ResetForCache(t);
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyTemplate) {
    if (destroyTemplate) {
        // A template's original isn't ours to destroy: other users share it.
        if (m_Prefab.object && m_Prefab.object->GetScene()) Engine::Destroy(m_Prefab.object);
        m_Prefab = {};
    }
    for (const Handle<SceneObject>& idle : std::exchange(m_CacheStack, {})) Engine::Destroy(idle);
    // With m_Root null, objects that come back later are destroyed by Recycle instead of being
    // kept.
    if (destroySelf) Engine::Destroy(std::exchange(m_Root, nullptr));
}

void GameObjectPool::SetMaxCacheCount(int count) {
    m_MaxCount = count;
    // The end of the list goes, which is what was recycled last: with 5 idle and a limit of 3, the
    // newest 2 are dropped.
    if (count > 0 && count < currentCount()) m_CacheStack.resize(count);
}

void GameObjectPoolGroup::AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount,
                                  PoolGrowth growth) {
    if (HasPool(poolName)) return Log::w("Already Init GameObjectPool:{0}", poolName);
    const auto pool = std::make_shared<GameObjectPool>();
    // The pool is listed before InitPool runs, so strategy hooks that look it up by name already
    // find it.
    m_PoolMap.emplace(poolName, pool);
    pool->InitPool(poolName, m_Parent, std::move(prefab), maxCount, initCount, m_Strategy, growth);
}

void GameObjectPoolGroup::AddPool(std::shared_ptr<GameObjectPool> pool) {
    // The key is the pool's own name, which InitPool sets, so the pool should be initialised
    // before it is added.
    if (HasPool(pool->poolName())) throw std::invalid_argument("There is already a pool named " + pool->poolName());
    m_PoolMap.emplace(pool->poolName(), pool);
}

void GameObjectPoolGroup::RemovePool(std::string_view poolName, bool destroyTemplate) {
    const auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) return;
    found->second->RemoveAllObject(true, destroyTemplate);
    m_PoolMap.erase(found);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyTemplate) {
    for (const auto& [name, pool] : std::exchange(m_PoolMap, {})) pool->RemoveAllObject(true, destroyTemplate);
}

std::shared_ptr<GameObjectPool> GameObjectPoolGroup::Find(std::string_view poolName) const {
    const auto found = m_PoolMap.find(poolName);
    return found == m_PoolMap.end() ? nullptr : found->second;
}

Handle<SceneObject> GameObjectPoolGroup::Allocate(std::string_view poolName) {
    if (const auto pool = Find(poolName)) return pool->Allocate();
    Log::e("Allocate Not Find Pool:{0}", poolName);
    return nullptr;
}

void GameObjectPoolGroup::Recycle(std::string_view poolName, Handle<SceneObject> obj) {
    if (const auto pool = Find(poolName)) return pool->Recycle(obj);
    Log::e("Recycle Not Find Pool:{0}", poolName);
}

void GameObjectPoolGroup::Recycle(Handle<SceneObject> obj) {
    // The object's name is the key, so one that was renamed while in use isn't found under its old
    // pool.
    if (obj) Recycle(obj->GetName(), obj);
}

void ObjectPoolObserver::AddObserverObject(std::string name, Handle<CountObserverAble> obj) {
    // The handle is read at once and must not be null here. If it becomes null later, UpdateState
    // shows 0.
    m_Entries.push_back({std::move(name), obj, obj->currentCount()});
}

void ObjectPoolObserver::UpdateState() {
    for (Entry& entry : m_Entries) entry.count = entry.pool ? entry.pool->currentCount() : 0;
}

}  // namespace Pellam
