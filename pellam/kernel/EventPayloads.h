#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "pellam/kernel/EventIds.h"
#include "pellam/kernel/Events.h"

namespace Engine {
class Texture;
}

// What each of the framework's events carries, one type for each id that is sent or heard. Send them with
// Events::Send and hear them through Subscriptions (see Events.h); the ids stay in EventIds.h.
namespace Pellam {

class KeyCodeEventInfo;

// An event that carries one value: a flag, a count, a text.
template <auto Id, class T>
struct ValueEvent {
    static constexpr auto kId = Id;
    T value{};
    static constexpr auto Fields() { return std::tuple(&ValueEvent::value); }
};

using PanelUpdateEvent = Notice<EngineEventID::OnPanelUpdate>;
using GuideIdChangeEvent = ValueEvent<EngineEventID::OnGuideIdChange, int>;
using FocusChangeEvent = ValueEvent<EngineEventID::OnApplicationFocusChange, bool>;  // has focus
using PauseChangeEvent = ValueEvent<EngineEventID::OnApplicationPauseChange, bool>;  // paused
using AfterPauseChangeEvent = ValueEvent<EngineEventID::OnAfterApplicationPauseChange, bool>;
using AfterFocusChangeEvent = ValueEvent<EngineEventID::OnAfterApplicationFocusChange, bool>;
using QuitEvent = Notice<EngineEventID::OnApplicationQuit>;
// The same info for every press; a listener that acts on the key marks it as processed.
using BackKeyDownEvent = ValueEvent<EngineEventID::BackKeyDown, std::shared_ptr<KeyCodeEventInfo>>;
using ShareToSocialEvent = Notice<EngineEventID::OnShare2Social>;
using DateUpdateEvent = Notice<EngineEventID::OnDateUpdate>;
using SignStateChangeEvent = Notice<EngineEventID::OnSignStateChange>;
using ShareCaptureBeginEvent = Notice<EngineEventID::OnShareCaptureBegin>;
using ShareCaptureEndEvent = Notice<EngineEventID::OnShareCaptureEnd>;
using LanguageChangeEvent = Notice<EngineEventID::OnLanguageChange>;
using LanguageTableSwitchEvent = Notice<EngineEventID::OnLanguageTableSwitchFinish>;
using NeedShowBannerEvent = Notice<EngineEventID::OnNeedShowBanner>;
using NeedHideBannerEvent = Notice<EngineEventID::OnNeedHideBanner>;
using WorldHandClickEvent = Notice<EngineEventID::OnWorldHandBeClick>;
using WebSocketOpenEvent = ValueEvent<EngineEventID::OnWebSocketOpen, int>;  // connections so far
using WebSocketBinaryEvent = ValueEvent<EngineEventID::OnWebsocketBinaryRecv, std::vector<std::uint8_t>>;
using WebSocketTextEvent = ValueEvent<EngineEventID::OnWebsocketStringMsg, std::string>;
using WebSocketErrorEvent = Notice<EngineEventID::OnWebsocketError>;
using RewardAdsSuccessEvent = Notice<EngineEventID::OnRewardAdsSuccess>;

using NoAdModeChangeEvent = Notice<SDKEventID::OnNoAdModeChange>;
struct FBPlayerInfoEvent {
    static constexpr auto kId = SDKEventID::OnFBRefreshPlayerInfoEvent;
    std::string userId;
    bool success = false;
    static constexpr auto Fields() { return std::tuple(&FBPlayerInfoEvent::userId, &FBPlayerInfoEvent::success); }
};
using FBLoginEvent = ValueEvent<SDKEventID::OnFBLoginEvent, bool>;  // success
using FBLogoutEvent = Notice<SDKEventID::OnFBLogoutEvent>;
using FBSelfScoreEvent = ValueEvent<SDKEventID::OnFBRefreshSelfScoreEvent, bool>;
using FBRankScoreEvent = ValueEvent<SDKEventID::OnFBRefreshRankScoreEvent, bool>;
using FBFriendEvent = ValueEvent<SDKEventID::OnFBRefreshFriendEvent, bool>;
using FBPostScoreEvent = ValueEvent<SDKEventID::OnFBPostScoreEvent, bool>;
// The picture travels only with a success.
struct FBPhotoEvent {
    static constexpr auto kId = SDKEventID::OnFBRetrievePhoto;
    bool success = false;
    std::optional<std::shared_ptr<Engine::Texture>> picture;
    static constexpr auto Fields() { return std::tuple(&FBPhotoEvent::success, &FBPhotoEvent::picture); }
};
using ShareImageFinishEvent = Notice<SDKEventID::OnShareImageFinish>;
using SDKConfFetchedEvent = Notice<SDKEventID::OnSDKConfSuccFetched>;
using ABConfFetchedEvent = Notice<SDKEventID::OnRevavABAllFetch>;
using MixViewClickedEvent = Notice<SDKEventID::OnMixViewViewClicked>;
using MixViewShowedEvent = Notice<SDKEventID::OnMixViewViewShowed>;
using PermissionCallbackEvent = Notice<SDKEventID::OnPemissionCallBack>;
using WithdrawTaskSuccessEvent = Notice<SDKEventID::OnWithDrawTaskSuccess>;
// A rewarded ad reports its revenue times a thousand as a double, the generic ad model its eCPM as a float; the
// listeners read either as the text it prints as.
struct AdEcpmEvent {
    static constexpr auto kId = SDKEventID::OnAdECPM;
    std::variant<double, float> value;

    std::string Text() const {
        return std::visit([](auto number) { return Arg(number).ToString(); }, value);
    }
    Args ToArgs() const {
        return std::visit([](auto number) { return Args{number}; }, value);
    }
    static AdEcpmEvent FromArgs(const Args& args) {
        if (const std::optional<float> ecpm = args.TryGet<float>(0)) return {*ecpm};
        return {args.Get<double>(0)};
    }
};
using AFStatusFetchedEvent = Notice<SDKEventID::OnAFStatusFetched>;
using FirebaseRemoteFinishEvent = Notice<SDKEventID::OnFirebaseRemoteFinish>;

using FrameworkEvents =
    EventList<PanelUpdateEvent, GuideIdChangeEvent, FocusChangeEvent, PauseChangeEvent, AfterPauseChangeEvent,
              AfterFocusChangeEvent, QuitEvent, BackKeyDownEvent, ShareToSocialEvent, DateUpdateEvent,
              SignStateChangeEvent, ShareCaptureBeginEvent, ShareCaptureEndEvent, LanguageChangeEvent,
              LanguageTableSwitchEvent, NeedShowBannerEvent, NeedHideBannerEvent, WorldHandClickEvent,
              WebSocketOpenEvent, WebSocketBinaryEvent, WebSocketTextEvent, WebSocketErrorEvent, RewardAdsSuccessEvent,
              NoAdModeChangeEvent, FBPlayerInfoEvent, FBLoginEvent, FBLogoutEvent, FBSelfScoreEvent, FBRankScoreEvent,
              FBFriendEvent, FBPostScoreEvent, FBPhotoEvent, ShareImageFinishEvent, SDKConfFetchedEvent,
              ABConfFetchedEvent, MixViewClickedEvent, MixViewShowedEvent, PermissionCallbackEvent,
              WithdrawTaskSuccessEvent, AdEcpmEvent, AFStatusFetchedEvent, FirebaseRemoteFinishEvent>;
static_assert(FrameworkEvents::kUnique);

}  // namespace Pellam
