#pragma once

// Kept in reserve: part of the multi-network ad model, which the game, with its one network, never sets up.

#include <vector>

#include "pellam/kernel/Singleton.h"
#include "pellam/kernel/Timer.h"

namespace Pellam {

namespace AdsAnalysisDefine {

// Preference keys
inline constexpr const char* PLAY_MINTIME = "Play_MinTime";
inline constexpr const char* REWARD_SHOW_COUNT = "Reward_Show_Count";
inline constexpr const char* INTER_SHOW_COUNT = "Inter_Show_Count";
inline constexpr const char* GAME_PROCESS = "Game_Process";
inline constexpr const char* INTER_INTERVAL = "Inter_Interval";
inline constexpr const char* USER_GRADE = "User_Grade";
inline constexpr const char* LAST_VIDEO_SHOW_TIME = "video_showtime";

// Keys of the table remote_config
inline constexpr const char* TIME_WEIGHT = "playtime_weight";
inline constexpr const char* REWARD_WEIGHT = "reward_weight";
inline constexpr const char* INTER_WEIGHT = "inter_weight";
inline constexpr const char* PROCESS_WEIGHT = "gameprocess_weight";
inline constexpr const char* SHOW_INTER_TIME = "show_inter_time";
inline constexpr const char* SEC_INTER_TIME = "secinter_time";

}  // namespace AdsAnalysisDefine

// Paces the generic model's interstitials. The more a player has played, watched and achieved, the shorter the
// interval between two of them and the higher the player's grade, from 0 to 10. The counters live in the
// preferences; the weights are read from remote_config on first use.
class AdsAnalysisMgr : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1;
    static constexpr int userGradeCount = 10;

    // Whether the interval has passed since the start or the last interstitial.
    bool IsInterAvailable() const { return m_InterIsReady; }
    // A roll that a higher grade wins more often; false while the interval is long.
    bool IsSecInterAvaliable() const;

    void AddInterShowCount();
    void AddRewardShowCount();
    // For the application to call at each step of progress.
    void SetGameProcess() { Count(AdsAnalysisDefine::GAME_PROCESS); }

    // In minutes played.
    int lastVideoShowTime() const;
    void SetLastVideoShowTime(int minutes) const;
    int lastShowVideoPassTime() const;

    void OnSingletonInit() override;

private:
    void Count(const char* key);
    void CalInterval();
    void SetUserGrade() const;
    void StartIntervalCheck();

    float m_TimeWeight = 0;
    float m_RewardWeight = 0;
    float m_InterWeight = 0;
    float m_ProcessWeight = 0;
    int m_SecInterTime = 0;
    std::vector<int> m_ShowInterTime;  // The base interval, and what one weighted unit takes off it.
    int m_ShowInter_Interval = defaultInterVal;
    bool m_InterIsReady = false;
    int m_IntTimerCheck = Timer::kNone;
};

}  // namespace Pellam
