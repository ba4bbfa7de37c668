#include "pellam/sdk/adapters/AppsFlyerInstance.h"

#include <utility>

#include "base/Text.h"
#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Log.h"
#include "pellam/sdk/JsonReply.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "platform/system/LinkOpener.h"

namespace Pellam {
namespace {

using Platform::AttributionTracker;

constexpr const char* kStatusKey = "AppsFlyerAttr";

std::string Normalize(std::string_view status) { return Base::ToLower(Base::TrimView(status)); }

void StoreStatus(const std::string& status) {
    const std::string stored = Engine::Prefs::GetString(kStatusKey);
    if (stored.empty()) {
        Engine::Prefs::SetString(kStatusKey, status);
        DataAnalysisMgr::S()->CustomEvent("AppsFlyerAttribute", status);
    } else if (stored != status) {
        Log::e("AppsFlyerTrackerCallbacks SaveAttr:" + stored + "   CurrentAttr:" + status);
        DataAnalysisMgr::S()->CustomEvent("AppsFlyerTrackerExpection", status);
    }
}

}  // namespace

std::string AppsFlyerInstance::GetStoredStatus() { return Normalize(Engine::Prefs::GetString(kStatusKey)); }

void AppsFlyerInstance::OnSingletonInit() { m_AfAwakeTime = Engine::Time::Now(); }

AttributionTracker::Listener AppsFlyerInstance::AsListener() {
    return Delegate<void(AttributionTracker::Notice, const std::string&)>(this, &AppsFlyerInstance::OnNotice);
}

void AppsFlyerInstance::OnNotice(AttributionTracker::Notice notice, const std::string& text) {
    using enum AttributionTracker::Notice;
    switch (notice) {
        case ConversionData: return onConversionDataSuccess(text);
        case ConversionFailed: return onConversionDataFail(text);
        case AppOpened: return onAppOpenAttribution(text);
        case AppOpenFailed: return onAppOpenAttributionFailure(text);
        case StoreLink: return onOpenStoreLinkGenerated(text);
    }
}

void AppsFlyerInstance::onConversionDataSuccess(const std::string& conversionData) {
    AttributionTracker::Get().Trace("didReceiveConversionData", conversionData);
    const JsonReply status = JsonReply::Parse(conversionData)["af_status"];
    if (!status) return;
    try {
        StoreStatus(Normalize(status.AsText()));
        Events::Send<SDKConfFetchedEvent>();
        ReportReturnTime();
    } catch (const std::exception& error) {
        Log::e(std::string("AppsFlyerTrackerCallbacks:") + error.what());
    }
}

void AppsFlyerInstance::onConversionDataFail(const std::string& error) {
    AttributionTracker::Get().Trace("didReceiveConversionDataWithError", error);
}

void AppsFlyerInstance::onAppOpenAttribution(const std::string& attributionData) {
    AttributionTracker::Get().Trace("onAppOpenAttribution", attributionData);
}

void AppsFlyerInstance::onAppOpenAttributionFailure(const std::string& error) {
    AttributionTracker::Get().Trace("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onOpenStoreLinkGenerated(const std::string& link) { Platform::LinkOpener::Get().Open(link); }

void AppsFlyerInstance::ReportReturnTime() {
    if (std::exchange(m_CheckedAfCallbackTime, true)) return;
    const std::int64_t seconds = (Engine::Time::Now() - m_AfAwakeTime).WholeSeconds();
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle(
        "c_appflyer_return_time", Format(IsOrganicUser() ? "organic_{0}" : "nonOrganic_{0}", seconds));
}

}  // namespace Pellam
