/*
 * Loads a built-in resource by its path without the prefix, and gives it back to Engine::Assets on
 * release.
 */
#include "pellam/resources/kinds/InternalRes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "pellam/resources/LoaderStrategies.h"

namespace Pellam {

bool InternalRes::LoadSync() {
    if (!CheckLoadAble() || name().empty()) return false;
    SetResState(eResState::kLoading);
    const std::string path = Name2Path(name());
    return FinishLoad(Engine::Assets::LoadResource(path), "Failed to Load Asset From Resources:" + path);
}

void InternalRes::LoadAsync() {
    if (CheckLoadAble() && !name().empty()) PostLoad();
}

Engine::Routine InternalRes::LoadOverFrames() {
    // LoadResource already runs here; the request only carries its result through the wait, so
    // this step takes as long as in LoadSync.
    const auto request =
        std::make_shared<Engine::LoadRequest<Engine::Asset>>(Engine::Assets::LoadResource(Name2Path(name())));
    co_await Await(request);
    FinishLoad(request->GetResult(), "Failed to Load Resources:" + name());
}

void InternalRes::OnReleaseRes() {
    // The base class goes first, so that this resource's own hold doesn't keep the built-in copy
    // alive when it is released.
    BaseRes::OnReleaseRes();
    Engine::Assets::ReleaseResource(Name2Path(name()));
}

void InternalRes::AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnSyncLoadFinish(loader, *this);
}

void InternalRes::AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) {
    strategy.OnAsyncLoadFinish(loader, *this);
}

}  // namespace Pellam
