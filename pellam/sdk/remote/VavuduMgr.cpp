/*
 * Adds ad revenue reports to two stored sums. The running total is sent and emptied as soon as it
 * reaches a cent, while the day's sum is compared with the remote thresholds to send the
 * milestones in turn. CheckDay, called at the start and then every minute, empties the day's sum
 * and forgets the sent milestones when a new day begins.
 */
#include "pellam/sdk/remote/VavuduMgr.h"

#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/DateText.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/remote/FirebaseMgr.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;
using namespace DataAnalysisDefine;

constexpr const char* kFirstDayKey = "vavudu_first_start_day";
constexpr const char* kDayKey = "vavudu_pass_day";
constexpr const char* kDaySumKey = "vavudu_ecpm_today";
constexpr const char* kSentIndexKey = "vavudu_ecpm_index";
constexpr const char* kTotalKey = "vavudu_revenue_total";

constexpr std::array kMilestones{AdLTV_OneDay_Top50Percent, AdLTV_OneDay_Top40Percent, AdLTV_OneDay_Top30Percent,
                                 AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top10Percent};
constexpr float kDayCheckSeconds = 60;
constexpr float kReportsPerDollar = 1000;
constexpr float kCent = 0.01f;

void CheckDay() {
    const Base::DateTime now = Engine::Time::Now();
    std::optional<Base::DateTime> firstDay = DateText::ParseLongDate(Prefs::GetString(kFirstDayKey));
    if (!firstDay) {
        // Days start at midnight, since the first day is kept as a date without a time: after a
        // first start at 23:50, day 1 begins ten minutes later.
        firstDay = now.Date();
        Prefs::SetString(kFirstDayKey, DateText::ToLongDate(now));
        // With the old day number gone, day 0 beats the default of -1 below, and the day's sum
        // starts empty.
        Prefs::Delete(kDayKey);
    }
    const int day = (now - *firstDay).Days();
    // A clock set back gives a lower day and leaves the sum alone.
    if (Prefs::GetInt(kDayKey, -1) >= day) return;
    Prefs::SetInt(kDayKey, day);
    Prefs::SetFloat(kDaySumKey, 0);
    Prefs::SetInt(kSentIndexKey, -1);
}

void AddToTotal(float report) {
    // A report of 5 on top of a stored 0.006 makes 0.011 dollars, which is sent whole, and
    // counting starts again at 0.
    float total = report / kReportsPerDollar + Prefs::GetFloat(kTotalKey);
    if (total >= kCent) {
        FirebaseMgr::S()->CustomEventWithVavudu30(total);
        DataAnalysisMgr::S()->CustomEventWithAppsflyer(Total_Ads_Revenue_001);
        total = 0;
    }
    Prefs::SetFloat(kTotalKey, total);
}

}  // namespace

void VavuduMgr::Init25(std::span<const std::string> args) {
    if (std::exchange(m_Init, true)) return;
    CheckDay();
    for (const std::string& text : args) Log::i(text);
    m_Thresholds = MilestoneThresholds(args);
    m_Events.Listen(this, &VavuduMgr::OnAdECPM);
    Timer::S()->Post2Really([](int) { CheckDay(); }, kDayCheckSeconds, Timer::kForever);
}

void VavuduMgr::OnAdECPM(const AdEcpmEvent& event) {
    if (m_Thresholds.empty()) return;
    const float report = Helper::String2Float(event.Text());
    AddToTotal(report);
    AddToDay(report);
}

// A report sends one milestone at most; those that it passed as well follow with the next reports.
void VavuduMgr::AddToDay(float report) const {
    const float sum = report + Prefs::GetFloat(kDaySumKey);
    Prefs::SetFloat(kDaySumKey, sum);

    const std::vector<int> thresholds = m_Thresholds.ForPlayer(m_Thresholds.firstPrefix());
    const int sentIndex = Prefs::GetInt(kSentIndexKey, -1);
    for (int i = 0; i < std::min(std::ssize(thresholds), std::ssize(kMilestones)); ++i) {
        // With thresholds 32, 46 and 65 and a sum that jumps to 50, this report sends index 0 and
        // the next one index 1; the stored index keeps either from going out twice in a day.
        if (i <= sentIndex || static_cast<float>(thresholds[i]) > sum) continue;
        Prefs::SetInt(kSentIndexKey, i);
        FirebaseMgr::S()->CustomEventWithVavudu25(kMilestones[i], thresholds[i]);
        DataAnalysisMgr::S()->CustomEventWithAppsflyer(kMilestones[i]);
        return;
    }
}

}  // namespace Pellam
