#pragma once

#include "pellam/resources/AbstractRes.h"

namespace Pellam {

// A built-in resource of the application, named "Resources/" and its path.
class InternalRes final : public BaseRes {
public:
    static constexpr std::string_view PREFIX_KEY = "Resources/";

    static std::shared_ptr<InternalRes> Allocate(const std::string& name) { return AllocateNamed<InternalRes>(name); }
    static std::string Name2Path(std::string_view name) { return WithoutPrefix(name, PREFIX_KEY); }

    bool LoadSync() override;
    void LoadAsync() override;
    void AcceptLoaderStrategySync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader& loader, IResLoaderStrategy& strategy) override;
    void Recycle2Cache() override { RecycleAs(this); }

private:
    Engine::Routine LoadOverFrames() override;
    // The built-in copy goes too, unless someone else holds it, and with it what it alone held.
    void OnReleaseRes() override;
};

}  // namespace Pellam
