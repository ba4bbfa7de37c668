#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pellam/resources/LoaderStrategies.h"

namespace Pellam {

// Something that lets go of what it holds once, on request.
class DisposableObject {
public:
    virtual ~DisposableObject() = default;

    virtual void Dispose();

protected:
    virtual void DisposeGC() {}
    virtual void DisposeNGC() {}

private:
    bool m_Disposed = false;
};

// The handle through which everyone acquires resources. It holds one reference on each resource that it queued, until
// that is released or the loader is recycled:
//
//     m_Loader = ResLoader::Allocate("Shop");
//     const auto row = m_Loader->LoadSync<Engine::Template>("ShopRow");
//     ...
//     ResLoader::RecycleAndClear(m_Loader);
//
// An asset that was handed out stays good for as long as it is held. Any callback may release or recycle the loader.
// Main thread only.
class ResLoader final : public DisposableObject,
                        public IResLoader,
                        public ICacheAble,
                        public ICacheType,
                        public std::enable_shared_from_this<ResLoader> {
public:
    // The name is for diagnostics. A strategy must outlive its use by the loader; null is the default one.
    static std::shared_ptr<ResLoader> Allocate(std::string name = {}, IResLoaderStrategy* strategy = nullptr);
    // Recycles the loader, if there is one, and forgets it: the pool may hand it to someone else at once.
    static void RecycleAndClear(std::shared_ptr<ResLoader>& loader);

    static IResLoaderStrategy* defaultStrategy();
    static int activeResLoaderCount();
    static void DumpAllResLoaderState();

    const std::string& loaderName() const { return m_LoaderName; }
    void SetLoaderName(std::string name) { m_LoaderName = std::move(name); }
    void SetStrategy(IResLoaderStrategy* strategy) { m_Strategy = strategy ? strategy : defaultStrategy(); }
    // Counts what is finished and what still waits; a resource under way adds nothing until it ends.
    float progress() const;

    // Queues a name behind its dependencies or, without `lastOrder`, ahead of everything. The listener hears how its
    // load ends, at once if it is ready. False when the name is empty or no kind of resource takes it.
    bool Add2Load(std::string_view name, ResListener listener = {}, bool lastOrder = true) override;
    // Queues them from the last to the first.
    void Add2Load(std::span<const std::string> names);

    // Loads everything that waits. What fails is left behind.
    void LoadSync();
    // Queues the name too, and gives its asset; null on failure.
    std::shared_ptr<Engine::Asset> LoadSync(std::string_view name);
    // Also null when the asset isn't a T.
    template <class T>
    std::shared_ptr<T> LoadSync(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadSync(name));
    }
    // Loads over frames. `listener` runs once everything has ended, well or not, and at once if nothing waits.
    void LoadAsync(Run<> listener = {});
    bool IsAllResLoadSuccess() const;

    // Its dependencies stay held. Releasing the last unfinished resource drops the all-done callback uncalled.
    void ReleaseRes(std::string_view name);
    void ReleaseRes(std::span<const std::string> names);
    // Also drops every callback. Does nothing while the application quits.
    void ReleaseAllRes() override;
    // Lets go of the bundles alone. `flag` says whether closing one also frees what was loaded from it.
    void UnloadImage(bool flag) override;

    void Dump() const;
    void Dispose() override;
    void Recycle2Cache() override;
    void OnCacheReset() override;

private:
    using ResPtr = std::shared_ptr<IRes>;

    // A listener that was registered through this loader, and so ends with its hold.
    struct CallBackWrap {
        void Release() const { res->UnRegisteResListener(listener); }
        bool IsRes(const IRes& other) const { return res.get() == &other; }

        ResListener listener;
        ResPtr res;
    };

    ResPtr FindHeld(std::string_view name) const;
    ResPtr Hold(std::string_view name, bool lastOrder, std::vector<ResPtr>& dependents);
    void Drop(const ResPtr& res);
    int LoadingCount() const { return static_cast<int>(m_WaitLoadList.size() + m_StartedList.size()); }

    void Advance();
    bool StartNext();
    void Complete();
    void OnResLoadFinish(bool result, IRes& res);
    ResListener FinishListener() { return {this, &ResLoader::OnResLoadFinish}; }

    std::vector<ResPtr> m_ResArray;
    std::deque<ResPtr> m_WaitLoadList;
    std::vector<ResPtr> m_StartedList;
    std::vector<CallBackWrap> m_CallbackRecardList;
    Run<> m_Listener;
    IResLoaderStrategy* m_Strategy = defaultStrategy();
    std::string m_LoaderName;
    bool m_IsAdvancing = false;
};

}  // namespace Pellam
