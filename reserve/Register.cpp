/*
 * Registers three groups of component classes with the engine, and one ads adapter with the SDK
 * registry.
 */
#include "reserve/Register.h"

#include "reserve/game/tutorial/guide/GuideWordPanels.h"
#include "reserve/pellam/ads/taurusx/TaurusXAdsAdapter.h"
#include "reserve/pellam/ads/views/ADVideoPanel.h"
#include "reserve/pellam/ads/views/AdBannerView.h"
#include "reserve/pellam/ads/views/AdDisplayer.h"
#include "reserve/pellam/ads/views/AdTestPanel.h"
#include "reserve/pellam/ads/views/NativeAdView.h"
#include "reserve/pellam/guide/GuidePanels.h"

namespace Torvane {

void RegisterReserve() {
    using namespace Pellam;
    Engine::RegisterComponents<AdDisplayer, AdBannerView, NativeAdHandler, NativeAdHandlerPanel, NativeAdView,
                               NativeAdPanel, AdTestPanel, ADVideoPanel, VideoItem>();
    // The key is spelled out by hand, so renaming the class leaves it unchanged. Code that looks
    // the adapter up by name depends on this exact text.
    SDKAdapterRegistry::Add<TaurusXAdsAdapter>("Pellam.TaurusXAdsAdapter");
    Engine::RegisterComponents<HighlightMaskPanel, GuideHandPanel, GuideHighlightMask>();
    // These classes live in Torvane::Game, which the using directive above doesn't cover, hence
    // the prefix.
    Engine::RegisterComponents<Game::GuideWordsPanel, Game::GuideWordItem, Game::MyGuideWordsPanel,
                               Game::SimpleGuideHandPanel, Game::MyGuideUpgradeButtonPanel>();
}

}  // namespace Torvane
