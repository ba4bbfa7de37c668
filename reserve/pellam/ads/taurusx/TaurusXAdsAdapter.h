#pragma once

// Kept in reserve: a network of the multi-network ad model, which the game never sets up.

#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"

namespace Pellam {

// The ad exchange as a network of the generic model. It also sends OnAdECPM for every ad that has earned: a
// rewarded video when it rewards, any other when it closes.
class TaurusXAdsAdapter : public AbstractAdsAdapter {
public:
    std::string adPlatform() const override { return "orvik"; }

    std::shared_ptr<AdHandler> CreateBannerHandler() override;
    std::shared_ptr<AdHandler> CreateInterstitialHandler() override;
    std::shared_ptr<AdHandler> CreateRewardVideoHandler() override;
    std::shared_ptr<AdHandler> CreateMixViewHandler() override;
    std::shared_ptr<AdHandler> CreateMixFullScreenHandler() override;

protected:
    bool DoAdapterInit(const SDKConfig& sdkConfig, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Pellam
