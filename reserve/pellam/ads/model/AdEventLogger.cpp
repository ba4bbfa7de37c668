/*
 * Sends the per-user ad events of one ad type and keeps a stored count of earned ads for each
 * interface. LogIPU joins the two classes: after its own event it has AdAnalysisMgr raise the
 * count kept under `adInterface`, so that field must be filled in before.
 */
#include "reserve/pellam/ads/model/AdEventLogger.h"

#include "engine/app/Prefs.h"
#include "pellam/ads/AdDefine.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/tables/AdTables.h"

namespace Pellam {

AdEventLogger::AdEventLogger(int adType) {
    using namespace DataAnalysisDefine;
    // Both keys are set together or stay null, so later checks of the first cover the second.
    // Other types log nothing.
    if (adType == AdType::RewardedVideo) {
        m_IPUEventKey = REWARD_VIDEO_IPU;
        m_ImpressionKey = IMPRESSION_VIDEO;
    } else if (adType == AdType::Interstitial) {
        m_IPUEventKey = INTERSTITIAL_IPU;
        m_ImpressionKey = IMPRESSION_INTERSTITIAL;
    } else if (adType == AdType::MixView || adType == AdType::MixFullScreen) {
        m_IPUEventKey = MIXVIEW_VIDEO_IPU;
        m_ImpressionKey = IMPRESSION_MIXVIEW;
    }
}

void AdEventLogger::LogIPUInit() const {
    if (isEnable && m_IPUEventKey) DataAnalysisMgr::S()->CustomEventDailySingle(m_IPUEventKey, "INIT", true);
}

void AdEventLogger::LogIPU(const TDAdConfig* row) const {
    if (!isEnable || !m_IPUEventKey) return;
    DataAnalysisMgr::S()->CustomEventWithDate(m_IPUEventKey, "IPU", true);
    AdAnalysisMgr::S()->RecordAdReward(adInterface);
    if (row) DataAnalysisMgr::S()->CustomEventWithAppsflyer(m_ImpressionKey, row->adPlatform());
}

void AdAnalysisMgr::RecordAdReward(const std::string& adInterface) const {
    constexpr int kReportEvery = 10;
    // The count lives in the preferences, so it carries on across launches.
    const int count = Engine::Prefs::GetInt(adInterface) + 1;
    Engine::Prefs::SetInt(adInterface, count);
    // A stored 9 becomes 10 and is reported as "name-10"; 11 to 19 are only stored.
    if (count % kReportEvery == 0)
        DataAnalysisMgr::S()->CustomEvent("RewardCount", Format("{0}-{1}", adInterface, count));
}

}  // namespace Pellam
