#pragma once

#include <functional>
#include <string>

// What the SDK layer tells the ads. The ads are built on the SDK layer's analytics and settings, so they sit above it,
// and they hand in these calls when they are registered. Until then each call does nothing. Main thread only.
namespace Pellam::AdsLink {

struct Calls {
    std::function<void()> init;                                              // Once the permission request is answered.
    std::function<void(const std::string& remoteConfig)> initRemoteInterCd;  // The remote pacing of interstitials.
    std::function<void()> reInitAllAdData;  // After the remote and ad tables have been read again.
};

void Set(Calls calls);

void Init();
void InitRemoteInterCd(const std::string& remoteConfig);
void ReInitAllAdData();

}  // namespace Pellam::AdsLink
