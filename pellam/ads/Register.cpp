#include "pellam/ads/Register.h"

#include "pellam/ads/taurusx/TaurusXAdsAdapter.h"
#include "pellam/ads/views/ADVideoPanel.h"
#include "pellam/ads/views/AdBannerView.h"
#include "pellam/ads/views/AdDisplayer.h"
#include "pellam/ads/views/AdMixViewView.h"
#include "pellam/ads/views/AdTestPanel.h"
#include "pellam/ads/views/NativeAdView.h"

namespace Pellam {

void RegisterAds() {
    Engine::RegisterComponents<AdDisplayer, AdBannerView, AdMixViewView, NativeAdHandler, NativeAdHandlerPanel,
                               NativeAdView, NativeAdPanel, AdTestPanel, ADVideoPanel, VideoItem>();
    SDKAdapterRegistry::Add<TaurusXAdsAdapter>("Pellam.TaurusXAdsAdapter");
}

}  // namespace Pellam
