#pragma once

#include "base/DateTime.h"
#include "pellam/kernel/MonoSingleton.h"
#include "platform/analytics/Trackers.h"

namespace Pellam {

// Receives the attribution SDK's callbacks. The first status that it reports is kept for the life of the install.
class AppsFlyerInstance : public TMonoSingleton<AppsFlyerInstance> {
public:
    // "organic", "non-organic", or empty while none has been reported.
    static std::string GetStoredStatus();
    static bool IsNonOrganicUser() { return GetStoredStatus() == "non-organic"; }
    static bool IsOrganicUser() { return GetStoredStatus() == "organic"; }

    Platform::AttributionTracker::Listener AsListener();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);
    // The framework makes no invitations.
    void onInviteLinkGenerated(const std::string& /*link*/) {}
    void onInviteLinkGeneratedFailure(const std::string& /*error*/) {}

    void OnSingletonInit() override;

private:
    void OnNotice(Platform::AttributionTracker::Notice notice, const std::string& text);
    void ReportReturnTime();

    Base::DateTime m_AfAwakeTime;
    bool m_CheckedAfCallbackTime = false;
};

}  // namespace Pellam
