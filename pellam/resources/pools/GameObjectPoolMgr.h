#pragma once

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/resources/pools/GameObjectPool.h"

namespace Pellam {

// The pools that everyone shares by name. Their containers hang below this object, so pools and idle objects last
// through scene changes until they are removed.
class GameObjectPoolMgr final : public TMonoSingleton<GameObjectPoolMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/PoolMgr";

    void OnSingletonInit() override { m_Group = GameObjectPoolGroup(GetObject()); }

    GameObjectPoolGroup& group() { return m_Group; }

    void AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount,
                 PoolGrowth growth = PoolGrowth::Fixed) {
        m_Group.AddPool(poolName, std::move(prefab), maxCount, initCount, growth);
    }
    void RemovePool(std::string_view poolName, bool deleteTemplate) { m_Group.RemovePool(poolName, deleteTemplate); }
    void RemoveAllPool(bool deleteTemplate) { m_Group.RemoveAllPool(deleteTemplate); }

    Handle<SceneObject> Allocate(std::string_view poolName) { return m_Group.Allocate(poolName); }
    void Recycle(std::string_view poolName, Handle<SceneObject> obj) { m_Group.Recycle(poolName, obj); }
    void Recycle(Handle<SceneObject> obj) { m_Group.Recycle(obj); }

    // These belong to the caller alone; only their containers hang here.
    std::shared_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy = nullptr) const {
        return std::make_shared<GameObjectPoolGroup>(GetObject(), strategy);
    }
    std::shared_ptr<GameObjectPool> CreatePool(std::string poolName, PoolTemplate prefab, int maxCount, int initCount,
                                               IGameObjectPoolStrategy* strategy = nullptr,
                                               PoolGrowth growth = PoolGrowth::Fixed) const {
        const auto pool = std::make_shared<GameObjectPool>();
        pool->InitPool(std::move(poolName), GetObject(), std::move(prefab), maxCount, initCount, strategy, growth);
        return pool;
    }

private:
    GameObjectPoolGroup m_Group;
};

}  // namespace Pellam
