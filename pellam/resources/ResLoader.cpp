/*
 * Queues resources with their dependencies, loads them in one go or over frames, and gives the
 * references back. Hold puts each resource in m_ResArray with one reference, and in m_WaitLoadList
 * if it isn't ready. An asynchronous load moves it to m_StartedList until OnResLoadFinish, which
 * calls Advance for the next ones; the batch is complete when both lists are empty. Callbacks may
 * change the lists or recycle the loader, so the code takes copies and updates its state before it
 * calls out.
 */
#include "pellam/resources/ResLoader.h"

#include <ranges>
#include <utility>

#include "pellam/resources/ResMgr.h"

namespace Pellam {
namespace {

// The loaders that are out of the pool. A singleton, so that their assets go before the engine does.
struct ActiveLoaders : TSingleton<ActiveLoaders> {
    // These are owning pointers: a loader that its user drops without recycling stays here,
    // together with its references.
    std::vector<std::shared_ptr<ResLoader>> list;
};

void MarkRegistryDirty() {
    if (const auto registry = ResMgr::Existing()) registry->SetResMapDirty();
}

}  // namespace

void DisposableObject::Dispose() {
    if (std::exchange(m_Disposed, true)) return;
    DisposeGC();
    DisposeNGC();
}

std::shared_ptr<ResLoader> ResLoader::Allocate(std::string name, IResLoaderStrategy* strategy) {
    std::shared_ptr<ResLoader> loader = ObjectPool<ResLoader>::S()->Allocate();
    loader->SetLoaderName(std::move(name));
    loader->SetStrategy(strategy);
    ActiveLoaders::S()->list.push_back(loader);
    return loader;
}

void ResLoader::RecycleAndClear(std::shared_ptr<ResLoader>& loader) {
    // The caller's pointer is cleared before the recycling starts, so code that runs during it
    // can't reach the loader through that pointer.
    if (loader) std::exchange(loader, nullptr)->Recycle2Cache();
}

IResLoaderStrategy* ResLoader::defaultStrategy() {
    static DefaultLoaderStrategy strategy;
    return &strategy;
}

int ResLoader::activeResLoaderCount() { return static_cast<int>(ActiveLoaders::S()->list.size()); }

void ResLoader::DumpAllResLoaderState() {
    std::string text = Format("## BEGIN DUMP ALL ResLoader State# ActiveCount:{0}\n", activeResLoaderCount());
    for (const auto& loader : ActiveLoaders::S()->list) text += Format("    #LoaderName:{0}\n", loader->m_LoaderName);
    Log::i(text + "## END DUMP ALL ResLoader State");
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1;
    // A waiting resource is held too, so the size isn't 0 here. With 4 held, 1 under way and 1
    // waiting at 0.5, the result is 0.25 * 2 + 0.25 * 0.5 = 0.625.
    const float unit = 1.0f / static_cast<float>(m_ResArray.size());
    float done = unit * static_cast<float>(std::ssize(m_ResArray) - LoadingCount());
    for (const ResPtr& res : m_WaitLoadList) done += unit * res->progress();
    return done;
}

bool ResLoader::Add2Load(std::string_view name, ResListener listener, bool lastOrder) {
    std::vector<ResPtr> dependents;
    const ResPtr res = Hold(name, lastOrder, dependents);
    if (!res) return false;
    // Last of all, since a ready resource calls the listener now, and it may recycle this loader.
    if (listener) {
        // Recorded only while the load is pending, so that ReleaseAllRes can withdraw the
        // listener; a ready resource has nothing left to withdraw.
        if (!isReady(res->resState())) m_CallbackRecardList.push_back({listener, res});
        res->RegisteResListener(std::move(listener));
    }
    return true;
}

void ResLoader::Add2Load(std::span<const std::string> names) {
    for (const std::string& name : names | std::views::reverse) Add2Load(name);
}

ResLoader::ResPtr ResLoader::FindHeld(std::string_view name) const {
    const auto found = std::ranges::find(m_ResArray, name, &IRes::name);
    return found == m_ResArray.end() ? nullptr : *found;
}

// `dependents` is the chain of resources that led here; meeting one of them again is a cycle.
ResLoader::ResPtr ResLoader::Hold(std::string_view name, bool lastOrder, std::vector<ResPtr>& dependents) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return nullptr;
    }
    if (ResPtr held = FindHeld(name)) return held;
    const Handle<ResMgr> registry = ResMgr::S();
    const ResPtr res = registry ? registry->GetRes(name, true) : nullptr;
    // In a cycle A-B-A the inner call for A ends here without taking a reference. B is then
    // queued, and A after it as the recursion unwinds, so each is held once.
    if (!res || std::ranges::count(dependents, res) > 0) return res;

    dependents.push_back(res);
    // Dependencies go in before the resource itself, which puts them ahead of it in m_WaitLoadList
    // when `lastOrder` is set.
    for (const std::string& dependency : res->GetDependResList()) Hold(dependency, true, dependents);
    dependents.pop_back();

    // Drop gives this reference back. FindHeld above keeps a second Add2Load of the same name from
    // taking another.
    res->AddRef();
    m_ResArray.push_back(res);
    if (!isReady(res->resState()))
        m_WaitLoadList.insert(lastOrder ? m_WaitLoadList.end() : m_WaitLoadList.begin(), res);
    return res;
}

void ResLoader::LoadSync() {
    // Keeps the loader alive if a callback recycles it in the middle of the loop.
    const auto self = shared_from_this();
    while (!m_WaitLoadList.empty()) {
        const ResPtr res = std::move(m_WaitLoadList.front());
        // Taken out before it loads, so a callback that queues or releases something meets a
        // consistent list.
        m_WaitLoadList.pop_front();
        if (res->LoadSync()) res->AcceptLoaderStrategySync(*this, *m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(*this);
}

std::shared_ptr<Engine::Asset> ResLoader::LoadSync(std::string_view name) {
    Add2Load(name);
    // Loads everything that was queued before as well, not just this name.
    LoadSync();
    const Handle<ResMgr> registry = ResMgr::Existing();
    const ResPtr res = registry ? registry->GetRes(name) : nullptr;
    if (!res) Log::e("Failed to Load Res:{0}", name);
    return res ? res->asset() : nullptr;
}

void ResLoader::LoadAsync(Run<> listener) {
    if (LoadingCount() == 0) {
        m_Listener = nullptr;
        listener();
        return;
    }
    // Replaces the listener of an earlier LoadAsync that is still running; that one is never
    // called.
    m_Listener = std::move(listener);
    Advance();
}

// Starts whatever can start, and completes the batch when nothing is left. A resource may end within the call that
// starts it; the flag keeps that from nesting.
void ResLoader::Advance() {
    if (std::exchange(m_IsAdvancing, true)) return;
    const auto self = shared_from_this();
    while (StartNext()) {
    }
    // Cleared before Complete, so that a listener that queues more and calls LoadAsync can advance
    // again.
    m_IsAdvancing = false;
    if (LoadingCount() == 0) Complete();
}

bool ResLoader::StartNext() {
    // A resource that is no longer kWaiting was ready or started elsewhere, so its dependencies
    // don't matter here.
    auto next = std::ranges::find_if(m_WaitLoadList, [](const ResPtr& res) {
        return res->resState() != eResState::kWaiting || res->IsDependResLoadFinish();
    });
    // With nothing under way, no dependency will ever come for those that still wait: it failed, or there is a cycle.
    const bool isStuck = next == m_WaitLoadList.end();
    if (isStuck) {
        // Nothing waits, or something under way may still free a dependency; OnResLoadFinish will
        // call Advance then.
        if (m_WaitLoadList.empty() || !m_StartedList.empty()) return false;
        next = m_WaitLoadList.begin();
    }

    const ResPtr res = *next;
    m_WaitLoadList.erase(next);
    if (isReady(res->resState())) return true;

    m_StartedList.push_back(res);
    // Registered before the start, because a load that ends within LoadAsync would otherwise go
    // unheard.
    res->LoaderRegisteListener(FinishListener());
    if (!isStuck) res->LoadAsync();
    // Still waiting means that it was stuck or did not start. One that ended within the call has
    // already left m_StartedList through OnResLoadFinish. Failing it here tells its listeners, and
    // lets the batch end.
    if (res->resState() == eResState::kWaiting && std::ranges::count(m_StartedList, res) > 0) {
        Log::w("Failed to Load Res:{0}", res->name());
        res->OnResLoadFaild();
    }
    return true;
}

void ResLoader::OnResLoadFinish(bool /*result*/, IRes& res) {
    const auto started = std::ranges::find(m_StartedList, &res, &ResPtr::get);
    // Not in the list means that this loader has let go of it meanwhile.
    if (started == m_StartedList.end()) return;
    if (res.resState() == eResState::kLoading) {
        // A user who heard of the failure first has started it again.
        res.LoaderRegisteListener(FinishListener());
        return;
    }
    m_StartedList.erase(started);
    ERunner::Run([&] { res.AcceptLoaderStrategyAsync(*this, *m_Strategy); });
    // Wakes the resources that waited for this one. Within a running Advance it returns at once,
    // and the outer loop goes on.
    Advance();
}

void ResLoader::Complete() {
    m_CallbackRecardList.clear();
    m_Strategy->OnAllTaskFinish(*this);
    // Emptied before the call, so a new listener set by the callback isn't wiped afterwards.
    std::exchange(m_Listener, nullptr)();
}

bool ResLoader::IsAllResLoadSuccess() const {
    return std::ranges::all_of(m_ResArray, [](const ResPtr& res) { return isReady(res->resState()); });
}

// Pass a pointer that lives outside the three lists: a reference to one of their elements would
// change under the erasing.
void ResLoader::Drop(const ResPtr& res) {
    std::erase(m_WaitLoadList, res);
    std::erase(m_StartedList, res);
    std::erase(m_ResArray, res);
    res->LoaderUnRegisteListener(FinishListener());
    res->SubRef();
    // The resource isn't freed here; ResMgr looks for unreferenced ones at its next update.
    MarkRegistryDirty();
}

void ResLoader::ReleaseRes(std::string_view name) {
    const ResPtr res = FindHeld(name);
    if (!res) return;
    const int loadingBefore = LoadingCount();
    const bool wasStarted = std::ranges::count(m_StartedList, res) > 0;
    Drop(res);
    if (loadingBefore > 0 && LoadingCount() == 0) {
        m_Listener = nullptr;
    } else if (wasStarted) {
        // Its end would have woken those that wait for it.
        Advance();
    }
}

void ResLoader::ReleaseRes(std::span<const std::string> names) {
    for (const std::string& name : names | std::views::reverse) ReleaseRes(name);
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    m_Listener = nullptr;
    m_WaitLoadList.clear();
    m_StartedList.clear();
    // The member is emptied first, so the loop runs over a list that nothing called from Drop can
    // alter.
    for (const ResPtr& res : std::exchange(m_ResArray, {})) Drop(res);
    for (const CallBackWrap& callback : std::exchange(m_CallbackRecardList, {})) callback.Release();
}

void ResLoader::UnloadImage(bool flag) {
    // A copy, since Drop erases from m_ResArray during the loop.
    const std::vector<ResPtr> held = m_ResArray;
    const bool wasLoading = !m_StartedList.empty();
    for (const ResPtr& res : held | std::views::reverse) {
        if (!res->UnloadImage(flag)) continue;
        std::erase_if(m_CallbackRecardList, [&](const CallBackWrap& callback) {
            if (callback.IsRes(*res)) callback.Release();
            return callback.IsRes(*res);
        });
        Drop(res);
    }
    // A dropped bundle may have been the one whose end the rest waited for. If nothing was under
    // way, merely queued resources stay queued.
    if (wasLoading) Advance();
}

void ResLoader::Dump() const {
    for (const ResPtr& res : m_ResArray) Log::i(res->name());
}

void ResLoader::Dispose() {
    ReleaseAllRes();
    DisposableObject::Dispose();
}

void ResLoader::Recycle2Cache() { ObjectPool<ResLoader>::S()->Recycle(shared_from_this()); }

void ResLoader::OnCacheReset() {
    // Leaves the active list first, so the loader no longer counts as active even when
    // ReleaseAllRes returns early on quitting.
    std::erase(ActiveLoaders::S()->list, shared_from_this());
    ReleaseAllRes();
}

}  // namespace Pellam
