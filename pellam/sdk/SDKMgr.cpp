#include "pellam/sdk/SDKMgr.h"

#include "pellam/kernel/EventPayloads.h"
#include "pellam/sdk/AdsLink.h"
#include "pellam/sdk/SdkExtensions.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/device/AccountMgr.h"
#include "pellam/sdk/remote/FirebaseMgr.h"
#include "pellam/sdk/social/SocialMgr.h"

namespace Pellam {

void SDKMgr::Init() {
    Log::i("Init[SDKMgr]");
    FirebaseMgr::S()->Init({this, &SDKMgr::OnFirebaseReady});
    DataAnalysisMgr::S()->Init();

    using namespace AndroidPermissionDefine;
    const CustomExtensions::PermissionCallback onAnswer{this, &SDKMgr::InitSDKAfterRequestPermission};
    CustomExtensions::RequestPermissions({READ_PHONE_STATE, WRITE_EXTERNAL_STORAGE, ACCESS_COARSE_LOCATION}, onAnswer,
                                         onAnswer, onAnswer);
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitSDKAfterRequestPermission(const std::string& /*permission*/) {
    if (std::exchange(m_PermissionChecked, true)) return;
    AccountMgr::S()->Init();
    DataAnalysisMgr::S()->InitSupplement();
    SocialMgr::S()->Init();
    AdsLink::Init();
    Events::Send<PermissionCallbackEvent>();
    Log::i("Init[SDKMgr] After Permission");
}

void SDKMgr::RegisterFilebaseDepInitCB(Run<> callback) {
    m_FirebaseDepFuncs.push_back(std::move(callback));
    if (m_IsFirebaseReady) OnFirebaseReady();
}

void SDKMgr::OnFirebaseReady() {
    m_IsFirebaseReady = true;
    for (const Run<>& callback : std::exchange(m_FirebaseDepFuncs, {})) ERunner::Run(callback);
}

void SDKMgr::OnApplicationFocus(bool focused) {
    if (focused && DataAnalysisMgr::S()->isAdapterInited()) DataAnalysisMgr::S()->CheckRetention(true);
}

}  // namespace Pellam
