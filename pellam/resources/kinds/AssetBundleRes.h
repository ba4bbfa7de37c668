#pragma once

#include "pellam/resources/AbstractRes.h"

namespace Engine {
class Bundle;
}

namespace Pellam {

// One bundle of the catalogue. A downloaded copy in the persistent "Res/" folder is preferred to the packaged one.
class AssetBundleRes final : public AbstractRes {
public:
    // How many bundles are open.
    static inline int s_ActiveCount = 0;

    static std::shared_ptr<AssetBundleRes> Allocate(const std::string& name);

    // Null while it isn't open.
    std::shared_ptr<Engine::Bundle> assetBundle() const;
    void SetAssetBundle(std::shared_ptr<Engine::Bundle> bundle);

    bool LoadSync() override;
    void LoadAsync() override;
    std::span<const std::string> GetDependResList() const override { return m_DependResList; }
    // `flag` says whether closing the bundle will also free the assets that were loaded from it.
    bool UnloadImage(bool flag) override;
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void Recycle2Cache() override { RecycleAs(this); }
    void OnCacheReset() override;

private:
    void InitAssetBundleName();
    Engine::Routine LoadOverFrames() override;
    bool FinishOpening(std::shared_ptr<Engine::Bundle> bundle);
    void OnReleaseRes() override;

    bool m_UnloadFlag = true;
    std::vector<std::string> m_DependResList;
};

}  // namespace Pellam
