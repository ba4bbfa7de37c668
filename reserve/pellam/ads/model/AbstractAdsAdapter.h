#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <memory>
#include <string>

#include "pellam/sdk/SDKAdapter.h"

namespace Pellam {

class AdHandler;

// One ad network. It makes a new handler for each unit, or null for a type of ad that it doesn't have.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    // The name by which ad_config refers to the network, in lower case.
    virtual std::string adPlatform() const = 0;
    // Added to the price of each of its units.
    virtual int adPlatformScore() const { return 0; }
    // Its place in the order of registration.
    virtual int platformIndex() const = 0;
    virtual void SetPlatformIndex(int index) = 0;

    virtual std::shared_ptr<AdHandler> CreateBannerHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateInterstitialHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateRewardVideoHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateNativeAdHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateAppWallHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateSplashAdHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateMixViewHandler() { return nullptr; }
    virtual std::shared_ptr<AdHandler> CreateMixFullScreenHandler() { return nullptr; }
    virtual void InitWithData() {}
};

// Base of a network's adapter, which overrides the name and the factories of the types it has.
class AbstractAdsAdapter : public AbstractSDKAdapter, public IAdAdapter {
public:
    std::string adPlatform() const override { return {}; }
    int platformIndex() const override { return m_PlatformIndex; }
    void SetPlatformIndex(int index) override { m_PlatformIndex = index; }

private:
    int m_PlatformIndex = 0;
};

}  // namespace Pellam
