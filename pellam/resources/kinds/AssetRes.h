#pragma once

#include "pellam/resources/AbstractRes.h"

namespace Engine {
class Bundle;
}

namespace Pellam {

// One asset of the catalogue. It depends on its bundle, which must be open before it loads.
class AssetRes : public BaseRes {
public:
    static std::shared_ptr<AssetRes> Allocate(const std::string& name);

    // Empty when the catalogue doesn't know the asset.
    const std::string& assetBundleName() const { return m_AssetBundleName; }

    // Without its bundle it stays waiting and tells no listener, since a later load may succeed.
    bool LoadSync() override;
    void LoadAsync() override;
    std::span<const std::string> GetDependResList() const override;
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void Recycle2Cache() override { RecycleAs(this); }
    void OnCacheReset() override;

protected:
    void InitAssetBundleName();
    bool CanStart() const { return CheckLoadAble() && !m_AssetBundleName.empty(); }
    // Logs an error and gives null when the bundle isn't open.
    std::shared_ptr<Engine::Bundle> RequireBundle() const;

private:
    Engine::Routine LoadOverFrames() override;

    std::string m_AssetBundleName;
};

// A scene in a bundle. It has no asset: it is ready once its bundle is open, and then the scene can be loaded by name.
class SceneRes final : public AssetRes {
public:
    static std::shared_ptr<SceneRes> Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
    void Recycle2Cache() override { RecycleAs(this); }
};

}  // namespace Pellam
