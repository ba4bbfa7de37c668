#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "pellam/kernel/ObjectPool.h"
#include "pellam/resources/pools/PoolStrategies.h"

namespace Pellam {

// What a pool does when it has no idle object: a fixed one gives nothing, a growing one makes another.
enum class PoolGrowth { Fixed, Growing };

// What a pool makes copies of: a live object, or a template, which the pool then keeps loaded.
struct PoolTemplate {
    PoolTemplate() = default;
    PoolTemplate(Handle<SceneObject> liveObject) : object(liveObject) {}
    PoolTemplate(std::shared_ptr<Engine::Template> loaded)
        : object(loaded ? loaded->GetRoot() : nullptr), asset(std::move(loaded)) {}

    Handle<SceneObject> object;
    std::shared_ptr<Engine::Template> asset;
};

// Base of a component that must reset itself when its object returns to a pool. Recycling nulls no handle, so this is
// where it cancels its timers and tweens.
class PoolObjectComponent : public Engine::Component {
public:
    virtual void OnReset2Cache() {}
};

// Copies of one template that go back and forth between the scene and a hidden container, instead of being made and
// destroyed. Each copy is named like the pool. Main thread only.
class GameObjectPool {
public:
    // Makes `initCount` copies. With `maxCount` above 0, at most that many lie idle. The strategy must outlive the
    // pool; null is the default one. Without a template the pool stays uninitialised.
    void InitPool(std::string poolName, Handle<SceneObject> parent, PoolTemplate prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* strategy = nullptr, PoolGrowth growth = PoolGrowth::Fixed);

    // The object that was recycled last, still in the container: the caller gives it its parent. Null when a fixed pool
    // has run dry.
    Handle<SceneObject> Allocate();
    // An object that is idle already is ignored, and one that doesn't fit is destroyed.
    void Recycle(Handle<SceneObject> t);
    // Destroys the idle objects, and with `destroySelf` their container.
    void RemoveAllObject(bool destroySelf, bool destroyTemplate);

    const std::string& poolName() const { return m_PoolName; }
    // How many lie idle.
    int currentCount() const { return static_cast<int>(m_CacheStack.size()); }
    // For both limits, 0 or less means none. Idle objects beyond a new cache limit are no longer handed out.
    int maxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int count);
    int maxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int count) { m_MaxCreateCount = count; }

private:
    Handle<SceneObject> CreateNewGameObject();

    std::string m_PoolName;
    Handle<SceneObject> m_Root;
    PoolTemplate m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    PoolGrowth m_Growth = PoolGrowth::Fixed;
    std::vector<Handle<SceneObject>> m_CacheStack;
    int m_CreateCount = 0;
};

// Pools by name, whose containers share a parent and a strategy. An unknown name is logged as an error.
class GameObjectPoolGroup {
public:
    explicit GameObjectPoolGroup(Handle<SceneObject> parent = {}, IGameObjectPoolStrategy* strategy = nullptr)
        : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(std::string_view name) const { return m_PoolMap.contains(name); }
    // A name that is taken is refused with a warning.
    void AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount,
                 PoolGrowth growth = PoolGrowth::Fixed);
    // Throws std::invalid_argument when its name is taken.
    void AddPool(std::shared_ptr<GameObjectPool> pool);
    // Objects that are out of the pool stay with their users. An unknown name is ignored.
    void RemovePool(std::string_view poolName, bool destroyTemplate);
    void RemoveAllPool(bool destroyTemplate);

    Handle<SceneObject> Allocate(std::string_view poolName);
    void Recycle(std::string_view poolName, Handle<SceneObject> obj);
    // Into the pool that is named like the object.
    void Recycle(Handle<SceneObject> obj);

private:
    std::shared_ptr<GameObjectPool> Find(std::string_view poolName) const;

    Handle<SceneObject> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::shared_ptr<GameObjectPool>, std::less<>> m_PoolMap;
};

// Keeps the sizes of some object pools where a debugger can see them.
class ObjectPoolObserver final : public Engine::Component {
public:
    struct Entry {
        std::string name;
        Handle<CountObserverAble> pool;
        int count = 0;
    };

    const std::vector<Entry>& entries() const { return m_Entries; }
    void AddObserverObject(std::string name, Handle<CountObserverAble> obj);
    void UpdateState();

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Pellam
