#include "pellam/sdk/Register.h"

#include "engine/scene/Settings.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/sdk/adapters/AppsflyerDataAdapter.h"
#include "pellam/sdk/adapters/FacebookDataAdapter.h"
#include "pellam/sdk/adapters/KestrumMgr.h"
#include "pellam/sdk/adapters/PropertyAdapters.h"
#include "pellam/sdk/facebook/FBPanels.h"
#include "pellam/sdk/facebook/FBPhotoView.h"
#include "pellam/sdk/facebook/FBRankPanel.h"
#include "pellam/sdk/net/CloudMgr.h"
#include "pellam/sdk/net/MailMgr.h"
#include "pellam/sdk/social/CrossExtension.h"
#include "pellam/sdk/social/RatePanel.h"
#include "pellam/sdk/social/ShareHideComponment.h"
#include "pellam/tables/TDLanguage.h"

namespace Pellam {

void RegisterSdk() {
    Engine::RegisterComponents<ShareHideComponment, FBLoginPanel, FBLogoutPanel, FBPlayerInfoPanel, FBRankPanel,
                               FBRankCell, FBPhotoView, FBTestPanel, CrossExtensionPanel, CrossExtensionView,
                               RatePanel>();
    Engine::RegisterSettings<SDKConfig>();
    Engine::RegisterSettings<MailConfig>();

    SDKAdapterRegistry::Add<AppsflyerDataAdapter>("Pellam.AppsflyerDataAdapter");
    SDKAdapterRegistry::Add<FacebookDataAdapter>("Pellam.FacebookDataAdapter");
    SDKAdapterRegistry::Add<TalkingDataAdapter>("Pellam.TalkingDataAdapter");
    SDKAdapterRegistry::Add<RangersAdapter>("Pellam.RangersAdapter");
    SDKAdapterRegistry::Add<KestrumAdapter>("Pellam.KestrumAdapter");
    SDKAdapterRegistry::Add<ThinkingDataAdapter>("Pellam.ThinkingDataAdapter");

    TDLanguageTable::SetCloudFetch([](const std::string& fileName, auto success, auto error) {
        CloudMgr::S()->GetCloudTextRes(fileName, success, error);
    });
}

}  // namespace Pellam
