#include "reserve/Register.h"

#include "reserve/pellam/ads/taurusx/TaurusXAdsAdapter.h"
#include "reserve/pellam/ads/views/ADVideoPanel.h"
#include "reserve/pellam/ads/views/AdBannerView.h"
#include "reserve/pellam/ads/views/AdDisplayer.h"
#include "reserve/pellam/ads/views/AdTestPanel.h"
#include "reserve/pellam/ads/views/NativeAdView.h"

namespace Torvane {

void RegisterReserve() {
    using namespace Pellam;
    Engine::RegisterComponents<AdDisplayer, AdBannerView, NativeAdHandler, NativeAdHandlerPanel, NativeAdView,
                               NativeAdPanel, AdTestPanel, ADVideoPanel, VideoItem>();
    SDKAdapterRegistry::Add<TaurusXAdsAdapter>("Pellam.TaurusXAdsAdapter");
}

}  // namespace Torvane
