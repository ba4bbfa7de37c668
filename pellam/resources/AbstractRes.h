#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Routine.h"
#include "pellam/kernel/ObjectPool.h"
#include "pellam/kernel/RefCounter.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

class AbstractRes;
class IResLoader;
class IResLoaderStrategy;

// A resource, as its users know it.
using IRes = AbstractRes;
using ResListener = Run<bool /*result*/, IRes&>;

enum class eResState : short { kWaiting = 0, kLoading = 1, kReady = 2, kDisposing = 4 };
constexpr bool isReady(eResState state) { return state == eResState::kReady; }

// The numbers are stored in catalogues.
enum class eResType : short { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };

// Work that takes one of the resource manager's routine slots. The routine calls `finishCallback` exactly once.
class IEnumeratorTask {
public:
    virtual ~IEnumeratorTask() = default;
    virtual Engine::Routine StartIEnumeratorTask(Run<> finishCallback) = 0;
};

// Something loaded by name: one object for each name, registered in ResMgr and shared by every loader that asks.
//
// It goes from waiting through loading to ready; a failure takes it back to waiting, so it can be tried again. The
// reference count decides how long the asset stays. Afterwards the object returns to its pool and may come back under
// another name, so keep the asset rather than the resource. Main thread only.
class AbstractRes : public RefCounter,
                    public ICacheAble,
                    public ICacheType,
                    public IEnumeratorTask,
                    public std::enable_shared_from_this<AbstractRes> {
public:
    AbstractRes() = default;
    explicit AbstractRes(std::string name) : m_Name(std::move(name)) {}

    const std::string& name() const { return m_Name; }
    eResState resState() const { return m_ResState; }
    // Becoming ready tells the listeners.
    void SetResState(eResState state);
    float progress() const;

    const std::shared_ptr<Engine::Asset>& asset() const { return m_Asset; }
    // Null when it is something else.
    template <class T>
    std::shared_ptr<T> asset() const {
        return std::dynamic_pointer_cast<T>(m_Asset);
    }
    void SetAsset(std::shared_ptr<Engine::Asset> asset) { m_Asset = std::move(asset); }
    // What a resource holds that is no engine asset, such as a downloaded text.
    virtual std::any rawAsset() const { return {}; }

    // A listener is called once: now if the resource is ready, else when its load ends. Users hear before loaders.
    void RegisteResListener(ResListener listener) { Listen(m_ResListener, std::move(listener)); }
    void UnRegisteResListener(const ResListener& listener) { Forget(m_ResListener, listener); }
    void LoaderRegisteListener(ResListener listener) { Listen(m_LoaderListener, std::move(listener)); }
    void LoaderUnRegisteListener(const ResListener& listener) { Forget(m_LoaderListener, listener); }

    // Both do nothing unless the resource is waiting.
    virtual bool LoadSync() { return false; }
    virtual void LoadAsync() {}
    // Goes back to waiting and tells the listeners so.
    void OnResLoadFaild();
    // Drops the listeners and the asset. False while loading, which can't be interrupted.
    bool ReleaseRes();

    virtual std::span<const std::string> GetDependResList() const { return {}; }
    bool IsDependResLoadFinish() const;
    // Whether this is a container that a loader may let go of while keeping what was loaded from it.
    virtual bool UnloadImage(bool /*flag*/) { return false; }

    // These call the strategy's overload for this kind of resource.
    virtual void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy);
    virtual void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy);

    // Fails at once when every holder has let go while it was queued; otherwise runs LoadOverFrames.
    Engine::Routine StartIEnumeratorTask(Run<> finishCallback) final;

    void Recycle2Cache() override {}
    void OnCacheReset() override;

protected:
    // The body of an asynchronous load. It must leave the resource ready or failed.
    virtual Engine::Routine LoadOverFrames();
    virtual float CalculateProgress() const { return m_Request ? m_Request->GetProgress() : 0; }
    virtual void OnReleaseRes() { m_Asset = nullptr; }
    void OnZeroRef() override;

    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    // Starts loading, and queues for a routine slot.
    void PostLoad();
    // Waits for the request, whose progress is meanwhile the resource's.
    Engine::Routine Await(std::shared_ptr<const Engine::AsyncOperation> request);
    // Becomes ready with the asset; without one, logs the error and fails. The answer says which.
    bool FinishLoad(std::shared_ptr<Engine::Asset> asset, const std::string& error);
    void NotifyResEvent(bool result);
    void HoldDependRes() const;
    void UnHoldDependRes() const;

    static std::string WithoutPrefix(std::string_view name, std::string_view prefix) {
        return std::string(name.substr(std::min(name.size(), prefix.size())));
    }
    template <class T>
    static std::shared_ptr<T> AllocateNamed(std::string name) {
        std::shared_ptr<T> res = ObjectPool<T>::S()->Allocate();
        static_cast<AbstractRes&>(*res).m_Name = std::move(name);
        return res;
    }
    template <class T>
    static void RecycleAs(T* res) {
        ObjectPool<T>::S()->Recycle(std::static_pointer_cast<T>(res->shared_from_this()));
    }

private:
    using Listeners = std::vector<ResListener>;

    void Listen(Listeners& listeners, ResListener listener);
    static void Forget(Listeners& listeners, const ResListener& listener);

    std::string m_Name;
    eResState m_ResState = eResState::kWaiting;
    std::shared_ptr<Engine::Asset> m_Asset;
    std::shared_ptr<const Engine::AsyncOperation> m_Request;
    Listeners m_ResListener;
    Listeners m_LoaderListener;
};

// A resource whose asset comes from the package. The engine frees the asset once nobody holds it.
class BaseRes : public AbstractRes {};

}  // namespace Pellam
