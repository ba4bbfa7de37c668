/*
 * Gathers the registration of the platform and of the framework's folders into one call, so that
 * their order is kept in a single place for whoever starts the application.
 */
#include "pellam/Register.h"

#include "pellam/ads/Register.h"
#include "pellam/kernel/Register.h"
#include "pellam/resources/Register.h"
#include "pellam/save/Register.h"
#include "pellam/sdk/Register.h"
#include "pellam/tables/Register.h"
#include "pellam/ui/Register.h"
#include "platform/Register.h"

namespace Pellam {

void RegisterPellam() {
    // Each folder comes after those it builds on.
    Platform::RegisterPlatform();
    RegisterKernel();
    RegisterResources();
    RegisterTables();
    RegisterSave();
    RegisterUI();
    RegisterSdk();
    RegisterAds();
}

}  // namespace Pellam
