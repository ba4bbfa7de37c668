/*
 * Keeps a new player's progress in the preferences and reports it. Init stores the moment of the
 * first start and the end of the first day, 24 hours later, and the handlers compare the clock
 * with these. While the first day lasts, level and rewarded ad counts go through SendReached,
 * which holds them against the remote thresholds. Ad revenue builds up in one stored sum, which
 * ReportRevenue reads after an ad and once soon after the start.
 */
#include "pellam/sdk/remote/GgMgr.h"

#include "engine/app/Prefs.h"
#include "engine/app/Time.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Helper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/sdk/DateText.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;
using Engine::Time::Now;
using namespace DataAnalysisDefine;

constexpr const char* kFirstStartKey = "gg_first_start_day";
constexpr const char* kFirstDayEndKey = "gg_first_start_day_hours";
constexpr const char* kDayKey = "gg_pass_day";
constexpr const char* kRewardCountKey = "gg_ipu_firstday";
constexpr const char* kRevenueKey = "unity_ecpm_all";

constexpr std::array kLevelEvents{FirstDay_LevelEvents_FortyPercent, FirstDay_LevelEvents_ThirtyFivePercent,
                                  FirstDay_LevelEvents_ThirtyPercent};
constexpr std::array kRewardEvents{FirstDay_RewardVideo_FortyPercent, FirstDay_RewardVideo_ThirtyFivePercent,
                                   FirstDay_RewardVideo_ThirtyPercent};

// An unreadable start date gives this count, which lies past both day limits below, so such a
// player gets no revenue reports and no first-day withdrawal event.
constexpr int kUnreadableDays = 9999;
constexpr int kLastPurchaseDay = 7;
constexpr int kLastSessionDay = 6;
constexpr int kReportedLevel = 10;
constexpr float kDayCheckSeconds = 60;
constexpr float kFirstReportDelay = 5;
constexpr float kReportsPerDollar = 1000;

// An absent key yields whenAbsent, after a trip through the text form; nullopt means that the
// stored text could not be parsed.
std::optional<Base::DateTime> ReadMoment(const char* key, Base::DateTime whenAbsent) {
    return DateText::ParseGeneral(Prefs::GetString(key, DateText::ToGeneral(whenAbsent)));
}

int GetDayCount() {
    const auto firstStart = ReadMoment(kFirstStartKey, Now());
    return firstStart ? (Now() - *firstStart).Days() : kUnreadableDays;
}

// Without a stored end the day counts as running, as the default lies a day ahead; an unreadable
// end counts as over.
bool IsFirstDay() {
    const auto end = ReadMoment(kFirstDayEndKey, Now().AddDays(1));
    return end && (Now() - *end).WholeSeconds() <= 0;
}

// Only raises the stored day, so a clock set back leaves it as it is.
void CheckDay() {
    if (const int day = GetDayCount(); Prefs::GetInt(kDayKey, -1) < day) Prefs::SetInt(kDayKey, day);
}

// A stored sum of 2500 is reported as 2.5 dollars. Day 0 sends nothing, days 1 to 6 send both
// events, day 7 sends the purchase alone, and later days send neither.
void ReportRevenue() {
    const std::string dollars = Base::ToString(Prefs::GetFloat(kRevenueKey) / kReportsPerDollar);
    const int day = GetDayCount();
    if (day < 1) return;
    if (day <= kLastPurchaseDay) DataAnalysisMgr::S()->CustomEventDailySingleDic(af_purchase, {{"purchase", dollars}});
    if (day <= kLastSessionDay) DataAnalysisMgr::S()->CustomEventDailySingleDic(af_app_opened, {{"session", dollars}});
}

void OnAdECPM(const AdEcpmEvent& event) {
    Prefs::SetFloat(kRevenueKey, Prefs::GetFloat(kRevenueKey) + Helper::String2Float(event.Text()));
    ReportRevenue();
}

void OnWithdraw(const WithdrawTaskSuccessEvent& /*event*/) {
    if (GetDayCount() <= 0) DataAnalysisMgr::S()->CustomEventLifeCircleSingle(FirstDay_withdraw_success);
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle(Daily_withdraw_success);
}

}  // namespace

void GgMgr::Init(std::span<const std::string> args) {
    if (std::exchange(m_Init, true)) return;
    if (Prefs::GetString(kFirstStartKey).empty()) {
        Prefs::SetString(kFirstStartKey, DateText::ToGeneral(Now()));
        Prefs::SetString(kFirstDayEndKey, DateText::ToGeneral(Now().AddDays(1)));
    }
    CheckDay();
    // Six texts split three and three; with an odd number the second half would get the extra one.
    m_LevelThresholds = MilestoneThresholds(args.first(args.size() / 2));
    m_RewardThresholds = MilestoneThresholds(args.subspan(args.size() / 2));

    m_Events.Listen(this, &GgMgr::OnRewardAdsSuccess);
    m_Events.Listen<WithdrawTaskSuccessEvent>({this, &OnWithdraw});
    m_Events.Listen<AdEcpmEvent>({this, &OnAdECPM});
    Timer::S()->Post2Really([](int) { CheckDay(); }, kDayCheckSeconds, Timer::kForever);
    // Reports the stored sum early in the run, so a day on which no ad is shown can still get its
    // report.
    Timer::S()->Post2Really([](int) { ReportRevenue(); }, kFirstReportDelay);
}

void GgMgr::UpdateLevelCount(int level) const {
    if (IsFirstDay()) {
        if (m_LevelThresholds.empty()) return;
        Prefs::SetInt("gg_level_firstday", level);
        SendReached(m_LevelThresholds, kLevelEvents, level);
    }
    Prefs::SetInt("all_level_count", level);
    if (level >= kReportedLevel) DataAnalysisMgr::S()->CustomEventLifeCircleSingle(Pass_Level_10);
}

void GgMgr::OnRewardAdsSuccess(const RewardAdsSuccessEvent& /*event*/) {
    if (!IsFirstDay() || m_RewardThresholds.empty()) return;
    const int count = Prefs::GetInt(kRewardCountKey) + 1;
    Prefs::SetInt(kRewardCountKey, count);
    SendReached(m_RewardThresholds, kRewardEvents, count);
}

void GgMgr::SendReached(const MilestoneThresholds& thresholds, std::span<const char* const> events, int count) const {
    // The two series share one fallback language, which the second may lack.
    const MilestoneThresholds& first = m_LevelThresholds.empty() ? m_RewardThresholds : m_LevelThresholds;
    const std::vector<int> list = thresholds.ForPlayer(first.firstPrefix());
    // With thresholds 14, 16 and 18, level 17 sends the first two events. Each call starts from
    // the first again and keeps no record here of what it sent. A threshold of 0, left by a
    // missing language, is reached at once.
    for (std::size_t i = 0; i < std::min(list.size(), events.size()); ++i) {
        if (list[i] <= count) DataAnalysisMgr::S()->CustomEventLifeCircleSingle(events[i]);
    }
}

}  // namespace Pellam
