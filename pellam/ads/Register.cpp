#include "pellam/ads/Register.h"

#include "pellam/ads/AdsMgr.h"
#include "pellam/ads/views/AdMixViewView.h"
#include "pellam/sdk/AdsLink.h"

namespace Pellam {

// The rest of the generic multi-network model, its network and its panels are in the reserve library.
void RegisterAds() {
    Engine::RegisterComponents<AdMixViewView>();
    AdsLink::Set(
        {.init = [] { AdsMgr::S()->Init(); },
         .initRemoteInterCd = [](const std::string& remoteConfig) { AdsMgr::S()->InitRemoteInterCd(remoteConfig); },
         .reInitAllAdData = [] { AdsMgr::S()->ReInitAllAdData(); }});
}

}  // namespace Pellam
