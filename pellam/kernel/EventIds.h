#pragma once

#include <string_view>

// The framework's events, with their arguments where they have any. They share one space of numbers with the game's
// own, which start at 0.
namespace Pellam {

enum class EngineEventID {
    EngineEventIDMin = 1000000,
    OnPanelUpdate,
    OnGuideIdChange,                // int guide id
    OnApplicationFocusChange,       // bool has focus
    OnApplicationPauseChange,       // bool paused
    OnAfterApplicationPauseChange,  // bool paused
    OnAfterApplicationFocusChange,  // bool has focus
    OnApplicationQuit,
    BackKeyDown,  // std::shared_ptr<KeyCodeEventInfo>
    OnShare2Social,
    OnAchievementComplate,
    OnAchievementFinish,
    OnDateUpdate,
    OnSignStateChange,
    OnShareCaptureBegin,
    OnShareCaptureEnd,
    OnLanguageChange,
    OnLanguageTableSwitchFinish,
    OnNeedShowBanner,
    OnNeedHideBanner,
    OnWorldHandBeClick,
    OnWebSocketOpen,        // int connection count
    OnWebsocketBinaryRecv,  // the body's bytes
    OnWebsocketStringMsg,   // std::string message
    OnWebsocketError,
    OnRewardAdsSuccess,
};

// The ends of each range, for what lists every id by name.
inline constexpr EngineEventID kFirstEngineEventID = EngineEventID::EngineEventIDMin;
inline constexpr EngineEventID kLastEngineEventID = EngineEventID::OnRewardAdsSuccess;

enum class SDKEventID {
    SDKEventIDMin = 2000000,
    OnNoAdModeChange,
    OnFBRefreshPlayerInfoEvent,  // std::string user id, bool success
    OnFBLoginEvent,              // bool success
    OnFBLogoutEvent,
    OnFBRefreshSelfScoreEvent,  // bool success
    OnFBRefreshRankScoreEvent,  // bool success
    OnFBRefreshFriendEvent,     // bool success
    OnFBPostScoreEvent,         // bool success
    OnFBRetrievePhoto,          // bool success, and then the picture
    OnShareImageFinish,
    OnFBRequestFinsh = 2000019,
    OnAppWallClosed,
    OnInstanceIDGet,
    OnCountryCodeGet,
    OnSDKConfSuccFetched,
    OnRevavABAllFetch,
    OnMixViewViewClicked,
    OnMixViewViewShowed,
    OnPemissionCallBack,
    OnWithDrawTaskSuccess,
    OnWithDrawTaskfail,
    OnGetRichoxUid,
    OnAdECPM,  // double from a rewarded ad, float from the generic ad model
    OnAdECPM_R,
    OnAFStatusFetched,
    OnFirebaseRemoteFinish,
    OnReceiveROXShareEvent,
    OnRefreshRichoxData,
};

inline constexpr SDKEventID kFirstSDKEventID = SDKEventID::SDKEventIDMin;
inline constexpr SDKEventID kLastSDKEventID = SDKEventID::OnRefreshRichoxData;

std::string_view EnumeratorName(EngineEventID id);
std::string_view EnumeratorName(SDKEventID id);

}  // namespace Pellam
