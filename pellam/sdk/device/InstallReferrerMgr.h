#pragma once

#include <memory>

#include "pellam/Common.h"
#include "pellam/kernel/Singleton.h"
#include "platform/bridge/ClassBridge.h"

namespace Pellam {

// Stands on the phone's side for the interface through which the referrer helper answers.
class InstallResultAndroidProxy : public std::enable_shared_from_this<InstallResultAndroidProxy> {
public:
    static constexpr const char* result_Interface_Name = "com.dobrikutils.installreferer.IInstallRefererResult";

    // The phone's object keeps this one alive.
    Platform::ForeignRef CreateForeignObject();

    // With the sender, and whether the install is organic.
    Signal<InstallResultAndroidProxy&, bool> OnReceiveRefererResult;
};

// Asks the store whether a campaign led to this install. OnAFStatusFetched announces the answer.
class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
public:
    void GetInstallReferer();

    // Whether the answer has come. Until then the install counts as organic.
    bool isInit() const { return m_Init; }
    bool isNonOrganicUser() const { return !m_UserStatus; }
    void SetIsNonOrganicUser(bool isNonOrganic) { m_UserStatus = !isNonOrganic; }

private:
    void OnReceiveRefererResult(InstallResultAndroidProxy& sender, bool isOrganic);

    bool m_UserStatus = true;
    bool m_Init = false;
};

}  // namespace Pellam
