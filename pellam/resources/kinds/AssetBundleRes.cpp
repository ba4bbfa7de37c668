/*
 * Opens a bundle at the address that ProjectPathConfig gives for its name, at once or over frames.
 * Both ways end in FinishOpening, which counts the open bundle and passes it to FinishLoad. The
 * dependency list is read from the catalogue during allocation and kept until the cache reset.
 * Release closes the bundle with the flag that UnloadImage set last.
 */
#include "pellam/resources/kinds/AssetBundleRes.h"

#include "engine/assets/Bundle.h"
#include "pellam/resources/LoaderStrategies.h"
#include "pellam/resources/ProjectPathConfig.h"
#include "pellam/resources/catalogue/AssetDataTable.h"

namespace Pellam {

std::shared_ptr<AssetBundleRes> AssetBundleRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetBundleRes> res = AllocateNamed<AssetBundleRes>(name);
    res->InitAssetBundleName();
    return res;
}

void AssetBundleRes::InitAssetBundleName() { m_DependResList = AssetDataTable::S()->GetAllDependenciesByUrl(name()); }

std::shared_ptr<Engine::Bundle> AssetBundleRes::assetBundle() const { return asset<Engine::Bundle>(); }

void AssetBundleRes::SetAssetBundle(std::shared_ptr<Engine::Bundle> bundle) { SetAsset(std::move(bundle)); }

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    SetResState(eResState::kLoading);
    return FinishOpening(Engine::Bundle::Open(ProjectPathConfig::AssetBundleName2Url(name())));
}

void AssetBundleRes::LoadAsync() {
    if (CheckLoadAble()) PostLoad();
}

Engine::Routine AssetBundleRes::LoadOverFrames() {
    const auto request = Engine::Bundle::OpenAsync(ProjectPathConfig::AssetBundleName2Url(name()));
    co_await Await(request);
    FinishOpening(request->GetResult());
}

bool AssetBundleRes::FinishOpening(std::shared_ptr<Engine::Bundle> bundle) {
    // Each opening starts with true again, so an UnloadImage(false) meant for an earlier bundle
    // doesn't carry over.
    m_UnloadFlag = true;
    // A failed opening isn't counted, to match OnReleaseRes, which lowers the count only when it
    // finds a bundle.
    if (bundle) ++s_ActiveCount;
    return FinishLoad(std::move(bundle), "Failed Load AssetBundle:" + name());
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (assetBundle()) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    if (!assetBundle()) return;
    // The bundle has to be closed before SetAsset(nullptr), because assetBundle() reads the very
    // pointer that is cleared there.
    assetBundle()->Unload(m_UnloadFlag);
    SetAsset(nullptr);
    --s_ActiveCount;
}

void AssetBundleRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_UnloadFlag = true;
    m_DependResList.clear();
}

void AssetBundleRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

}  // namespace Pellam
