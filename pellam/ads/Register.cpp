#include "pellam/ads/Register.h"

#include "pellam/ads/views/AdMixViewView.h"

namespace Pellam {

// The rest of the generic multi-network model, its network and its panels are in the reserve library.
void RegisterAds() { Engine::RegisterComponents<AdMixViewView>(); }

}  // namespace Pellam
