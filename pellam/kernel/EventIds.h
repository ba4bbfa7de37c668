#pragma once

#include <string_view>

// The framework's events. What each carries is a type in EventPayloads.h. They share one space of numbers with the
// game's own, which start at 0.
namespace Pellam {

enum class EngineEventID {
    EngineEventIDMin = 1000000,
    OnPanelUpdate,
    OnGuideIdChange,
    OnApplicationFocusChange,
    OnApplicationPauseChange,
    OnAfterApplicationPauseChange,
    OnAfterApplicationFocusChange,
    OnApplicationQuit,
    BackKeyDown,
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
    OnWebSocketOpen,
    OnWebsocketBinaryRecv,
    OnWebsocketStringMsg,
    OnWebsocketError,
    OnRewardAdsSuccess,
};

// The ends of each range, for what lists every id by name.
inline constexpr EngineEventID kFirstEngineEventID = EngineEventID::EngineEventIDMin;
inline constexpr EngineEventID kLastEngineEventID = EngineEventID::OnRewardAdsSuccess;

enum class SDKEventID {
    SDKEventIDMin = 2000000,
    OnNoAdModeChange,
    OnFBRefreshPlayerInfoEvent,
    OnFBLoginEvent,
    OnFBLogoutEvent,
    OnFBRefreshSelfScoreEvent,
    OnFBRefreshRankScoreEvent,
    OnFBRefreshFriendEvent,
    OnFBPostScoreEvent,
    OnFBRetrievePhoto,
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
    OnAdECPM,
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
