/*
 * Loads an asset out of the bundle that the catalogue names for it. That bundle name is looked up
 * once, during allocation, and serves both as the only dependency and as the key by which ResMgr
 * finds the open bundle. SceneRes shares the lookup and the checks, but loads nothing itself.
 */
#include "pellam/resources/kinds/AssetRes.h"

#include "engine/assets/Bundle.h"
#include "pellam/resources/LoaderStrategies.h"
#include "pellam/resources/ResMgr.h"
#include "pellam/resources/catalogue/AssetDataTable.h"

namespace Pellam {

std::shared_ptr<AssetRes> AssetRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetRes> res = AllocateNamed<AssetRes>(name);
    res->InitAssetBundleName();
    return res;
}

void AssetRes::InitAssetBundleName() { m_AssetBundleName = AssetDataTable::S()->FindBundleOfAsset(name()); }

std::span<const std::string> AssetRes::GetDependResList() const {
    // The span points at the member itself, so it holds only while this resource lives and keeps
    // its bundle name. An unknown asset gives length 0, not one empty name.
    return {&m_AssetBundleName, m_AssetBundleName.empty() ? 0u : 1u};
}

std::shared_ptr<Engine::Bundle> AssetRes::RequireBundle() const {
    auto bundle = ResMgr::S()->GetAsset<Engine::Bundle>(m_AssetBundleName);
    if (!bundle) Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", m_AssetBundleName);
    return bundle;
}

bool AssetRes::LoadSync() {
    const auto bundle = CanStart() ? RequireBundle() : nullptr;
    if (!bundle) return false;
    SetResState(eResState::kLoading);
    return FinishLoad(bundle->Load(name()), "Failed Load Asset:" + name());
}

void AssetRes::LoadAsync() {
    if (CanStart()) PostLoad();
}

Engine::Routine AssetRes::LoadOverFrames() {
    const auto bundle = RequireBundle();
    // The load is already posted by now, so a missing bundle ends in OnResLoadFaild here, where
    // LoadSync just returns false.
    if (!bundle) co_return OnResLoadFaild();

    // The bundle must not close under the load, even if every loader lets go of it meanwhile.
    HoldDependRes();
    const auto request = bundle->LoadAsync(name());
    co_await Await(request);
    UnHoldDependRes();

    // With no user left after the wait, the result is dropped even if the asset did arrive.
    if (refCount() <= 0) co_return OnResLoadFaild();
    FinishLoad(request->GetResult(), "Failed Load Asset:" + name());
}

void AssetRes::OnCacheReset() {
    BaseRes::OnCacheReset();
    m_AssetBundleName.clear();
}

void AssetRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void AssetRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

std::shared_ptr<SceneRes> SceneRes::Allocate(const std::string& name) {
    std::shared_ptr<SceneRes> res = AllocateNamed<SceneRes>(name);
    res->InitAssetBundleName();
    return res;
}

bool SceneRes::LoadSync() {
    if (!CanStart() || !RequireBundle()) return false;
    // Nothing is loaded here, so the state goes to kReady without passing through kLoading.
    SetResState(eResState::kReady);
    return true;
}

}  // namespace Pellam
