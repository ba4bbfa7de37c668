#pragma once

#include <string_view>

#include "pellam/resources/AbstractRes.h"

namespace Pellam {

class AssetBundleRes;
class AssetRes;
class InternalRes;

// A loader, as its strategy sees it.
class IResLoader {
public:
    virtual ~IResLoader() = default;

    virtual bool Add2Load(std::string_view name, ResListener listener = {}, bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

// Told by a loader of each resource that finishes and of the end of a batch, so that it can queue what follows.
// A synchronous load reports only successes; an asynchronous one reports failures too. Every hook starts out empty.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(IResLoader& /*loader*/) {}

    virtual void OnSyncLoadFinish(IResLoader& /*loader*/, IRes& /*res*/) {}
    virtual void OnSyncLoadFinish(IResLoader& /*loader*/, AssetBundleRes& /*res*/) {}
    virtual void OnSyncLoadFinish(IResLoader& /*loader*/, AssetRes& /*res*/) {}
    virtual void OnSyncLoadFinish(IResLoader& /*loader*/, InternalRes& /*res*/) {}

    virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, IRes& /*res*/) {}
    virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, AssetBundleRes& /*res*/) {}
    virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, AssetRes& /*res*/) {}
    virtual void OnAsyncLoadFinish(IResLoader& /*loader*/, InternalRes& /*res*/) {}
};

class DefaultLoaderStrategy final : public IResLoaderStrategy {};

// The base of a game's own strategies.
class AbstractResLoaderStrategy : public IResLoaderStrategy {};

// Loads everything in each bundle that the loader opens, ahead of whatever else is waiting.
class UILoaderStrategy final : public TSingleton<UILoaderStrategy>, public IResLoaderStrategy {
public:
    using IResLoaderStrategy::OnAsyncLoadFinish;
    using IResLoaderStrategy::OnSyncLoadFinish;

    void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { QueueContent(loader, res); }
    void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { QueueContent(loader, res); }

private:
    static void QueueContent(IResLoader& loader, const AssetBundleRes& res);
};

}  // namespace Pellam
