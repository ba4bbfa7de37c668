/*
 * Works out how long the player must wait between interstitials, and a grade, from weighted
 * counters in the preferences. A counter that goes through Count is stored and then leads to
 * CalInterval, which sets the interval and passes on to SetUserGrade. A timer that ticks each
 * second compares its count with the current interval and raises the ready flag. Showing an
 * interstitial restarts that timer. The weights have to be read before the first calculation.
 */
#include "reserve/pellam/ads/model/AdsAnalysisMgr.h"

#include "base/Numeric.h"
#include "engine/app/Prefs.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/tables/ConfigTables.h"

namespace Pellam {
namespace {

namespace Prefs = Engine::Prefs;
using namespace AdsAnalysisDefine;

constexpr float kMinute = 60;
// Lies below the default interval of -1 and below any result of CalInterval, which stops at 0, so
// without a configured value the second interstitial stays off.
constexpr int kNoSecondInterstitial = -99;

float Weigh(float weight, const char* counterKey) { return weight * static_cast<float>(Prefs::GetInt(counterKey)); }

}  // namespace

void AdsAnalysisMgr::OnSingletonInit() {
    // The stored interval remains in force when the table gives fewer than two numbers, since
    // CalInterval then leaves it alone.
    m_ShowInter_Interval = Prefs::GetInt(INTER_INTERVAL, defaultInterVal);
    m_TimeWeight = TDRemoteConfigTable::QueryFloat(TIME_WEIGHT);
    m_RewardWeight = TDRemoteConfigTable::QueryFloat(REWARD_WEIGHT);
    m_InterWeight = TDRemoteConfigTable::QueryFloat(INTER_WEIGHT);
    m_ProcessWeight = TDRemoteConfigTable::QueryFloat(PROCESS_WEIGHT);
    m_ShowInterTime = TDRemoteConfigTable::QueryIntList(SHOW_INTER_TIME);
    m_SecInterTime = TDRemoteConfigTable::QueryInt(SEC_INTER_TIME, kNoSecondInterstitial);
    CalInterval();
    Timer::S()->Post2Really({this, [this](int) { Count(PLAY_MINTIME); }}, kMinute, Timer::kForever);
    StartIntervalCheck();
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    return m_SecInterTime >= m_ShowInter_Interval &&
           Prefs::GetInt(USER_GRADE) >= RandomHelper::Range(0, userGradeCount);
}

void AdsAnalysisMgr::AddInterShowCount() {
    Count(INTER_SHOW_COUNT);
    StartIntervalCheck();
}

void AdsAnalysisMgr::AddRewardShowCount() {
    // Stamped in minutes played, not clock time. With 42 stored here and 50 minutes played later,
    // lastShowVideoPassTime gives 8.
    SetLastVideoShowTime(Prefs::GetInt(PLAY_MINTIME));
    Count(REWARD_SHOW_COUNT);
}

int AdsAnalysisMgr::lastVideoShowTime() const { return Prefs::GetInt(LAST_VIDEO_SHOW_TIME); }

void AdsAnalysisMgr::SetLastVideoShowTime(int minutes) const { Prefs::SetInt(LAST_VIDEO_SHOW_TIME, minutes); }

int AdsAnalysisMgr::lastShowVideoPassTime() const { return Prefs::GetInt(PLAY_MINTIME) - lastVideoShowTime(); }

void AdsAnalysisMgr::Count(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    // Recalculated at once, so a running check sees the new interval at its next tick.
    CalInterval();
}

void AdsAnalysisMgr::CalInterval() {
    if (m_ShowInterTime.size() >= 2) {
        const double units = Base::ToInt(Weigh(m_TimeWeight, PLAY_MINTIME) + Weigh(m_RewardWeight, REWARD_SHOW_COUNT) +
                                         Weigh(m_InterWeight, INTER_SHOW_COUNT) + Weigh(m_ProcessWeight, GAME_PROCESS));
        // With a base of 300, a step of 10 and 4 units the interval is 260; from 30 units on it
        // stays at 0.
        m_ShowInter_Interval = std::max(0, Base::ToInt(m_ShowInterTime[0] - m_ShowInterTime[1] * units));
        Prefs::SetInt(INTER_INTERVAL, m_ShowInter_Interval);
    }
    SetUserGrade();
}

// The grades divide the base interval into tenths. An interval above the last tenth leaves the grade as it is.
void AdsAnalysisMgr::SetUserGrade() const {
    const int step = m_ShowInterTime.empty() ? 0 : m_ShowInterTime[0] / userGradeCount;
    for (int i = 0; i < userGradeCount; ++i) {
        // The first tenth that reaches the interval decides. With a base of 300 the step is 30, so
        // an interval of 200 stops at i = 7 (210) and gives grade 3, while 0 stops at once and
        // gives 10.
        if (i * step < m_ShowInter_Interval) continue;
        const int grade = userGradeCount - i;
        // An unchanged grade ends here, so the event goes out only when the grade moves.
        if (grade == Prefs::GetInt(USER_GRADE)) return;
        Prefs::SetInt(USER_GRADE, grade);
        return DataAnalysisMgr::S()->CustomEventWithDate(USER_GRADE, Format("{0}{1}", USER_GRADE, grade), true);
    }
}

// It counts seconds rather than waiting once, because the interval may shrink meanwhile.
void AdsAnalysisMgr::StartIntervalCheck() {
    const auto check = [this](int seconds) {
        // The comparison is strict: an interval of 30 is over at tick 31.
        m_InterIsReady = m_ShowInter_Interval < seconds;
        if (m_InterIsReady) Timer::CancelAndClear(m_IntTimerCheck);
    };
    // The old check goes first, or two timers would write the same flag.
    Timer::Cancel(m_IntTimerCheck);
    m_IntTimerCheck = Timer::S()->Post2Really({this, check}, 1, Timer::kForever);
}

}  // namespace Pellam
