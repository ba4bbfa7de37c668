/*
 * Runs the install-referrer query through the Java bridge. GetInstallReferer hands the helper a
 * proxy, the helper's answer comes back as the proxy's signal, and OnReceiveRefererResult stores
 * it and then sends AFStatusFetchedEvent.
 */
#include "pellam/sdk/device/InstallReferrerMgr.h"

#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

using Platform::ClassBridge;

Platform::ForeignRef InstallResultAndroidProxy::CreateForeignObject() {
    // Needs a shared_ptr owner, or shared_from_this throws; the captured pointer keeps the proxy
    // alive after GetInstallReferer returns.
    const auto onCall = [self = shared_from_this()](std::string_view method, const Platform::ForeignArgs& args) {
        if (method == "onReceiveRefererResult")
            self->OnReceiveRefererResult(*self, Platform::ValueAs<bool>(args.at(0)));
    };
    return ClassBridge::Get().CreateProxy(result_Interface_Name, onCall);
}

void InstallReferrerMgr::GetInstallReferer() {
    const auto proxy = std::make_shared<InstallResultAndroidProxy>();
    proxy->OnReceiveRefererResult.Add({this, &InstallReferrerMgr::OnReceiveRefererResult});
    ClassBridge& bridge = ClassBridge::Get();
    bridge.CallStatic("com.dobrikutils.installreferer.IntallRefererHelper", "initInstallReferer",
                      {bridge.GetActivity(), proxy->CreateForeignObject()});
}

void InstallReferrerMgr::OnReceiveRefererResult(InstallResultAndroidProxy& /*sender*/, bool isOrganic) {
    // Both fields are set before the event goes out, so a listener that reads them finds the
    // answer.
    m_UserStatus = isOrganic;
    m_Init = true;
    Log::i("install referer geted => {0}{1}", isOrganic, isOrganic ? "organic" : "non-organic");
    try {
        Events::Send<AFStatusFetchedEvent>();
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
}

}  // namespace Pellam
