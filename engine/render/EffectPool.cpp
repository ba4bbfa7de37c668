/*
 * Lends out copies of effect objects and takes them back for reuse. Spawn prefers an idle copy,
 * then makes a new one, and at the cap takes the oldest in use; Despawn moves a copy from the used
 * queue to the idle one and parks it under an inactive shelf object. Both queues hold handles that
 * can go dead, so they are pruned whenever copies are counted.
 */
#include "engine/render/EffectPool.h"

namespace Engine::EffectPool {
namespace {

struct Pool {
    std::deque<Handle<SceneObject>> used;  // The oldest first.
    std::deque<Handle<SceneObject>> idle;
    int capacity = 0;

    // Copies may be destroyed behind the pool's back, as when their scene is unloaded.
    int Count() {
        for (auto* copies : {&used, &idle}) std::erase_if(*copies, [](const auto& copy) { return !copy; });
        return static_cast<int>(used.size() + idle.size());
    }
};

std::unordered_map<Handle<SceneObject>, Pool> g_Pools;
Handle<SceneObject> g_Shelf;

Handle<SceneObject> GetShelf() {
    // Also true after the shelf was destroyed, so it is made again on demand.
    if (!g_Shelf) {
        g_Shelf = SceneObject::Create("EffectPool");
        g_Shelf->SetActive(false);
        g_Shelf->KeepAcrossScenes();
    }
    return g_Shelf;
}

// An inactive copy that is in no list.
Handle<SceneObject> TakeCopy(Handle<SceneObject> original) {
    Pool& pool = g_Pools[original];
    // Count comes first so that it runs even without a cap: its pruning keeps dead handles from
    // being taken below.
    const bool full = pool.Count() >= pool.capacity && pool.capacity > 0;
    auto& source = pool.idle.empty() && full ? pool.used : pool.idle;
    Handle<SceneObject> copy;
    if (source.empty()) {
        copy = Instantiate(original, GetShelf());
    } else {
        copy = source.front();
        source.pop_front();
    }
    // A copy taken over while in use is still active. Switching it off lets Spawn's activation
    // start it afresh.
    copy->SetActive(false);
    return copy;
}

}  // namespace

Handle<SceneObject> Spawn(Handle<SceneObject> original, Vector3 position, Quaternion rotation,
                          Handle<SceneObject> parent) {
    if (!original) return {};
    const Handle<SceneObject> copy = TakeCopy(original);
    g_Pools[original].used.push_back(copy);
    copy->SetParent(parent, Keep::Local);
    // A reused copy may still carry a scale from its last use.
    copy->SetLocalScale(original->GetLocalScale());
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    return copy;
}

void Despawn(Handle<SceneObject> copy) {
    if (!copy) return;
    for (auto& [original, pool] : g_Pools) {
        // Without this, a second despawn of an idle copy would reach the Destroy below.
        if (std::ranges::count(pool.idle, copy) > 0) return;
        if (std::erase(pool.used, copy) == 0) continue;
        pool.idle.push_back(copy);
        copy->SetActive(false);
        // Deactivation may have destroyed the copy, so the handle is tested again.
        if (copy) copy->SetParent(GetShelf(), Keep::Local);
        return;
    }
    Destroy(copy);
}

void SetCapacity(Handle<SceneObject> original, int capacity) { g_Pools[original].capacity = capacity; }

int CountCopies(Handle<SceneObject> original) {
    // Looks up without [], which would add a pool just for asking.
    const auto pool = g_Pools.find(original);
    return pool == g_Pools.end() ? 0 : pool->second.Count();
}

void Clear() {
    g_Pools.clear();
    // Copies in use aren't under the shelf and live on, but a later Despawn finds no pool for them
    // and destroys them.
    DestroyNow(g_Shelf);
}

}  // namespace Engine::EffectPool
