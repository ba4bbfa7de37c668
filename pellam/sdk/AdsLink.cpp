#include "pellam/sdk/AdsLink.h"

namespace Pellam::AdsLink {
namespace {

Calls& Linked() {
    static Calls calls;
    return calls;
}

}  // namespace

void Set(Calls calls) { Linked() = std::move(calls); }

void Init() {
    if (Linked().init) Linked().init();
}

void InitRemoteInterCd(const std::string& remoteConfig) {
    if (Linked().initRemoteInterCd) Linked().initRemoteInterCd(remoteConfig);
}

void ReInitAllAdData() {
    if (Linked().reInitAllAdData) Linked().reInitAllAdData();
}

}  // namespace Pellam::AdsLink
