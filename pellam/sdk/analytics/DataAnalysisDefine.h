/*
 * Gives names to the texts that the analytics code shares: event ids, labels, preference keys and
 * ad networks. Some texts serve twice. DataAnalysisMgr adds a number to the login texts and uses
 * the result both as an event id and as a preference key, so a changed text renames the event and
 * also loses the count stored under it.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

// The analytics vocabulary. Dashboards read these texts, so they stay exactly as they are.
namespace Pellam::DataAnalysisDefine {

// Preference keys
inline constexpr const char* FIRST_INSTALL_TIMESTAMP = "game_first_install_timestamp_2021";
// Date and time of the first start as text, by the clock of Engine::Time::Now. The timestamp above
// holds Unix milliseconds in UTC instead and is written later, by the first retention check.
inline constexpr const char* FIRST_INSTALL_TIME = "game_first_install_time_9999";
// Missing or 0 until the day-one retention has been reported, then 1, which ends the check for
// this install.
inline constexpr const char* HAS_RETENTION = "retention_flag_day1";

// Attribution
inline constexpr const char* DAY1_RETENTION = "day1_retention";
// AppsFlyer reads an event's revenue from the parameter of exactly this name.
inline constexpr const char* AF_SDK_VALUE = "af_revenue";
inline constexpr const char* AF_WATCH_AD = "af_watch_ad";

// Levels
inline constexpr const char* EVENTID_STARTLEVEL = "Event_StartLevel";
inline constexpr const char* EVENTID_OVERLEVEL = "Event_OverLevel";
inline constexpr const char* EVENTID_DYING = "Event_Dying";
inline constexpr const char* EVENTID_REVIVE = "Event_ReviveLevel";
inline constexpr const char* LEVELID_BEGIN = "Level_Begin";
inline constexpr const char* LEVELID_OVER = "Level_Over";
inline constexpr const char* LEVELID_SCORE = "Level_Score";
inline constexpr const char* CHALLENGE_LEVENT = "Level_Challenge";

// Sharing and the store
inline constexpr const char* SHARE_POSTCARD = "Share2Social";
inline constexpr const char* CROSS_EXT = "CrossExt";
inline constexpr const char* OPEN_MARKET = "OpenMarketRatePage";

// Ads
inline constexpr const char* REWARD_VIDEO_STATE = "RewardVideoState";
inline constexpr const char* INTERSTITIAL_STATE = "InterstitialState";
inline constexpr const char* MIXVIEW_STATE = "MixViewState";
inline constexpr const char* REWARD_VIDEO_IPU = "IPU_RewardVideo";
inline constexpr const char* INTERSTITIAL_IPU = "IPU_Interstitial";
inline constexpr const char* MIXVIEW_VIDEO_IPU = "IPU_MixView";
inline constexpr const char* IMPRESSION_VIDEO = "Impression_Video";
inline constexpr const char* IMPRESSION_INTERSTITIAL = "Impression_Inter";
inline constexpr const char* IMPRESSION_MIXVIEW = "Impression_MixView";
// The text differs from the constant's name, so search reports for "ShowAD".
inline constexpr const char* AD_DISPLAY = "ShowAD";
inline constexpr const char* AD_IN_CD = "c_ads_in_cd";
// KestrumAdapter puts this id on its ignore list when it starts.
inline constexpr const char* W_AD_IMP = "w_ad_imp";
inline constexpr const char* TT_AD_SHOW = "ad_show";
inline constexpr const char* TT_AD_POSITION = "ad_position";
inline constexpr const char* TT_IS_AD_SUCCESS = "is_success";
inline constexpr const char* TT_AD_CLICK = "ad_button_click";
inline constexpr const char* TT_AD_VIEW = "ad_view";
inline constexpr const char* TT_AD_COMPLETE = "is_completed";

// Panels and start-up habits
inline constexpr const char* PANEL_EVENT = "PanelEvent";
// Goes out once a run for each label, while PANEL_EVENT above is repeated. The log type Mix sends
// both.
inline constexpr const char* SINGLE_PANEL_EVENT = "SinglePanelEvent";
// A prefix. With the limit of 5 days it becomes "Login_Count_InDay5", which is the preference key
// of the start counter and later the id of the event that reports it.
inline constexpr const char* LOGIN_COUNT_INDAY = "Login_Count_InDay";
// A prefix that becomes "Login_Count_OutDay7", sent once an install when the game is started more
// than 7 days after it.
inline constexpr const char* LOGIN_OUTDAY = "Login_Count_OutDay";
// A prefix that becomes "Login_Daily_Count5". Under that key the preferences hold the day last
// seen. The starts themselves are counted under another key, "Log__Daily_Times5".
inline constexpr const char* LOGIN_DAILY_COUNT = "Login_Daily_Count";
// Used in two forms: bare, it is the key of the minute counter; with 10 added, it is the event id
// and the key of the day last seen. The added number keeps the two values apart.
inline constexpr const char* LOGIN_DAILY_TIMES = "Login_Daily_Times";

// The hub's events with fixed names
inline constexpr const char* W_PAGE_VIEW = "w_page_view";
// The text is "w_click", shorter than the constant's name suggests.
inline constexpr const char* W_PAGE_CLICK = "w_click";
inline constexpr const char* W_RATE_STAR = "w_rate_star";
inline constexpr const char* W_OPEN_MARKET = "w_open_market_rate_page";
inline constexpr const char* W_GUIDE = "w_guide";
inline constexpr const char* W_CHECK_IN = "w_check_in";
inline constexpr const char* W_SIGNUP = "w_sign_up";
inline constexpr const char* W_COIN_ACQUIRED = "w_coin_acquired";
inline constexpr const char* W_COIN_USED = "w_coin_used";
inline constexpr const char* W_LEVEL_UP = "w_level_up";
inline constexpr const char* W_TOOL_ACQUIRED = "w_tool_acquired";
inline constexpr const char* W_TOOL_UPDATE = "w_tool_update";
inline constexpr const char* W_TOOL_USED = "w_tool_used";
inline constexpr const char* W_TOOL_SOLD = "w_tool_sold";
inline constexpr const char* W_GAME_MATCH = "w_game_match";
inline constexpr const char* W_START_PLAY = "w_start_play";
inline constexpr const char* W_END_PLAY = "w_end_play";
inline constexpr const char* W_TASK = "w_task";
inline constexpr const char* W_ADSCENE_SHOW = "w_adscene_show";
inline constexpr const char* w_ADREWARD_CLICK = "w_adreward_click";
inline constexpr const char* W_SHARE_START = "w_start_share";
inline constexpr const char* W_SHARE_OPEN = "w_open_share";
inline constexpr const char* W_WITHDRAW = "w_withdraw";
inline constexpr const char* W_WITHDRAW_FAIL = "w_withdraw_fail";
inline constexpr const char* W_LOG_IN = "w_log_in";
inline constexpr const char* W_LOGOUT = "w_log_out";
// Has no "w_" in front, so a filter on that prefix misses it.
inline constexpr const char* W_FIRST_GET_COINS = "first_get_coin";
// Sent together with DAY1_RETENTION and the text "Day1 Retention" by CheckRetention.
inline constexpr const char* W_RETENTION = "w_retention";
// The numbers have no leading zeros, so sorted as text "w_key_behavior10" comes before
// "w_key_behavior2".
inline constexpr const char* W_KEY_BEHAVIOR_1 = "w_key_behavior1";
inline constexpr const char* W_KEY_BEHAVIOR_2 = "w_key_behavior2";
inline constexpr const char* W_KEY_BEHAVIOR_3 = "w_key_behavior3";
inline constexpr const char* W_KEY_BEHAVIOR_4 = "w_key_behavior4";
inline constexpr const char* W_KEY_BEHAVIOR_5 = "w_key_behavior5";
inline constexpr const char* W_KEY_BEHAVIOR_6 = "w_key_behavior6";
inline constexpr const char* W_KEY_BEHAVIOR_7 = "w_key_behavior7";
inline constexpr const char* W_KEY_BEHAVIOR_8 = "w_key_behavior8";
inline constexpr const char* W_KEY_BEHAVIOR_9 = "w_key_behavior9";
inline constexpr const char* W_KEY_BEHAVIOR_10 = "w_key_behavior10";
inline constexpr const char* W_KEY_BEHAVIOR_11 = "w_key_behavior11";

// Milestones
inline constexpr const char* AdLTV_OneDay_Top10Percent = "AdLTV_OneDay_Top10Percent";
// In this group and the next the text repeats the constant's name letter for letter. If a constant
// is renamed, its text must stay.
inline constexpr const char* AdLTV_OneDay_Top20Percent = "AdLTV_OneDay_Top20Percent";
inline constexpr const char* AdLTV_OneDay_Top30Percent = "AdLTV_OneDay_Top30Percent";
inline constexpr const char* AdLTV_OneDay_Top40Percent = "AdLTV_OneDay_Top40Percent";
inline constexpr const char* AdLTV_OneDay_Top50Percent = "AdLTV_OneDay_Top50Percent";
inline constexpr const char* Total_Ads_Revenue_001 = "Total_Ads_Revenue_001";
inline constexpr const char* FirstDay_LevelEvents_ThirtyPercent = "FirstDay_LevelEvents_ThirtyPercent";
inline constexpr const char* FirstDay_LevelEvents_ThirtyFivePercent = "FirstDay_LevelEvents_ThirtyFivePercent";
inline constexpr const char* FirstDay_LevelEvents_FortyPercent = "FirstDay_LevelEvents_FortyPercent";
inline constexpr const char* FirstDay_RewardVideo_ThirtyPercent = "FirstDay_RewardVideo_ThirtyPercent";
inline constexpr const char* FirstDay_RewardVideo_ThirtyFivePercent = "FirstDay_RewardVideo_ThirtyFivePercent";
inline constexpr const char* FirstDay_RewardVideo_FortyPercent = "FirstDay_RewardVideo_FortyPercent";
inline constexpr const char* FirstDay_withdraw_success = "FirstDay_withdraw_success";
inline constexpr const char* Daily_withdraw_success = "Daily_withdraw_success";
// AppsFlyer's predefined name for a purchase, so the spelling is not free.
inline constexpr const char* af_purchase = "af_purchase";
inline constexpr const char* af_app_opened = "af_app_opened";
inline constexpr const char* Pass_Level_10 = "Pass_Level_10";
inline constexpr const char* Pass_Level_15 = "Pass_Level_15";
inline constexpr const char* c_end_play_ox = "c_end_play_ox";

// Standard conversion events
inline constexpr const char* START_APP = "START_APP";
inline constexpr const char* PAGE_VIEW = "PAGE_VIEW";
inline constexpr const char* REGISTER = "REGISTER";
inline constexpr const char* VIEW_CONTENT = "VIEW_CONTENT";
inline constexpr const char* CONSULT = "CONSULT";
inline constexpr const char* ADD_TO_CART = "ADD_TO_CART";
inline constexpr const char* PURCHASE = "PURCHASE";
inline constexpr const char* SEARCH = "SEARCH";
inline constexpr const char* ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
inline constexpr const char* INITIATE_CHECKOUT = "INITIATE_CHECKOUT";
inline constexpr const char* COMPLETE_ORDER = "COMPLETE_ORDER";
inline constexpr const char* DOWNLOAD_APP = "DOWNLOAD_APP";
inline constexpr const char* RATE = "RATE";
inline constexpr const char* RESERVATION = "RESERVATION";
inline constexpr const char* SHARE = "SHARE";
inline constexpr const char* APPLY = "APPLY";
inline constexpr const char* CLAIM_OFFER = "CLAIM_OFFER";
inline constexpr const char* NAVIGATE = "NAVIGATE";
inline constexpr const char* PRODUCT_RECOMMEND = "PRODUCT_RECOMMEND";

// Ad networks by the dashboards' numbering, and by that of the "orvik" SDK.
extern const std::span<const std::string_view> PLATFORMLIST;
// An index means nothing without its list. Facebook is 3 in the first and 5 in this one, while
// admob happens to be 2 in both. The lengths differ as well, 41 and 40.
extern const std::span<const std::string_view> OrvikPlatformList;
// From the second numbering to the first. What either list lacks counts as "unknown".
int GetPlatformIndexByOrvikIndex(int index);

// What ads earn among the speakers of a language, relative to the best. A language's first group counts.
struct LanguageGroup {
    // 1.0 for the best group, down to 0.1 for the last one in the table.
    float ratio;
    // Views, not copies: the texts must live as long as the table, as string literals do.
    std::vector<std::string_view> languages;
};
// The groups come best first, so search from the front and stop at the first match. A language
// found in no group has no ratio here, and the caller must choose one.
const std::vector<LanguageGroup>& countryRatioDic();

}  // namespace Pellam::DataAnalysisDefine
