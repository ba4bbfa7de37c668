/*
 * Links the game's ad interface names to the units of the mediation SDK. Init copies the config
 * table into a map and starts the SDK; its callback leads to InitializeAds, which waits for the
 * table if need be and then makes a handler per supported row. The unit ids and the handlers sit
 * in two maps under the same interface name. A play call looks up both, gives the callbacks to the
 * handler and asks the SDK to show the ad.
 */
#include "pellam/ads/max/ApplovinMaxAdsMgr.h"

#include "pellam/ads/AdDefine.h"
#include "pellam/ads/max/ApplovinMaxAdsHandler.h"
#include "pellam/sdk/AppActivity.h"
#include "pellam/sdk/SDKConfig.h"
#include "pellam/tables/AdTables.h"
#include "pellam/ui/FloatMessage.h"

namespace Pellam {
namespace {

using Platform::AdFormat;
using Platform::AdMediator;

constexpr float kTablePollSeconds = 0.1f;

// The handler classes name their initializers differently, so the caller passes the method to run.
template <class Handler>
std::shared_ptr<ApplovinMaxAdsHandler> StartHandler(void (Handler::*initialize)(const TDAdConfigApplovinMax&),
                                                    const TDAdConfigApplovinMax& row) {
    const auto handler = std::make_shared<Handler>();
    ((*handler).*initialize)(row);
    return handler;
}

std::shared_ptr<ApplovinMaxAdsHandler> CreateHandler(const TDAdConfigApplovinMax& row) {
    switch (row.adType()) {
        case AdType::Banner: return StartHandler(&ApplovinMaxBannerAdsHandler::InitializeBannerAds, row);
        case AdType::Interstitial:
            return StartHandler(&ApplovinMaxInterstitialAdsHandler::InitializeInterstitialAds, row);
        case AdType::RewardedVideo: return StartHandler(&ApplovinMaxRewardedAdsHandler::InitializeRewardedAds, row);
        // InitializeAds skips a row that gets null here, so other ad types leave no entry in the
        // handler map.
        default: return nullptr;
    }
}

}  // namespace

void ApplovinMaxAdsTool::Init() { m_ShowLog = AppActivity::ApplovinMaxAdsLog(); }

void ApplovinMaxAdsTool::Write(LogLevel level, std::string_view text) const {
    if (m_ShowLog) Log::Write(level, text);
}

void ApplovinMaxAdsMgr::Init() {
    InitConfDic();
    // This comes before the SDK starts, so that the message of OnSdkInitialized already obeys the
    // switch.
    ApplovinMaxAdsTool::S()->Init();
    AdMediator::Get().Start(SDKConfig::S()->adsConfig.applovinMaxSdkKey,
                            Run<>(this, &ApplovinMaxAdsMgr::OnSdkInitialized));
}

void ApplovinMaxAdsMgr::OnSdkInitialized() {
    ApplovinMaxAdsTool::S()->LogInfo("AppLovin SDK is initialized, start loading ads");
    InitializeAds();
}

// The reference is to the live map, so a later InitConfDic shows through it.
const ApplovinMaxAdsMgr::ConfigMap& ApplovinMaxAdsMgr::DicConf() {
    if (m_DicConf.empty()) InitConfDic();
    return m_DicConf;
}

void ApplovinMaxAdsMgr::InitConfDic() {
    // Of two rows with the same interface name, the later one wins.
    for (const auto& row : TDAdConfigApplovinMaxTable::dataList()) m_DicConf[row->adInterface()] = row;
}

void ApplovinMaxAdsMgr::InitializeAds() {
    // The SDK is often ready before the start-up has read the tables.
    if (DicConf().empty() && !TDAdConfigApplovinMaxTable::isComplete()) {
        // A table that was read but has no rows ends the polling, because isComplete() is then
        // true.
        Timer::S()->Post2Really({this, [this](int) { InitializeAds(); }}, kTablePollSeconds);
        return;
    }
    for (const auto& row : TDAdConfigApplovinMaxTable::dataList()) {
        if (auto handler = CreateHandler(*row)) m_DicHander[row->adInterface()] = std::move(handler);
    }
}

std::string ApplovinMaxAdsMgr::GetAdUnitId(const std::string& name) {
    const ConfigMap& rows = DicConf();
    if (const auto found = rows.find(name); found != rows.end()) return found->second->unitIDAndroid();
    ApplovinMaxAdsTool::S()->LogError("AppLovin 表格缺少_AdInterface:" + name);
    // For an unknown "Reward9" this gives "Reward9:null".
    return name + ":null";
}

bool ApplovinMaxAdsMgr::IsRewardedAdReady(const std::string& name) {
    return AdMediator::Get().IsReady(AdFormat::Rewarded, GetAdUnitId(name));
}

bool ApplovinMaxAdsMgr::IsInterstitialReady(const std::string& name) {
    return AdMediator::Get().IsReady(AdFormat::Interstitial, GetAdUnitId(name));
}

template <class Handler>
bool ApplovinMaxAdsMgr::TryShow(const std::string& name, const Run<>& onSuccess, const Run<>& onFailed) {
    const std::string unitId = GetAdUnitId(name);
    const auto found = m_DicHander.find(name);
    // A name whose handler is of another class, such as a banner's, casts to null and counts as
    // not ready.
    const auto handler = found == m_DicHander.end() ? nullptr : std::dynamic_pointer_cast<Handler>(found->second);
    if (!handler || !AdMediator::Get().IsReady(handler->format(), unitId)) return false;
    // The callbacks are set only after the readiness check, so a refused call leaves those of an
    // earlier show alone. They must be in place before Show, whose events use them.
    handler->SetCb(onSuccess, onFailed);
    AdMediator::Get().Show(handler->format(), unitId);
    return true;
}

void ApplovinMaxAdsMgr::PlayAd(Run<> rewardedCallBack, Run<> failedCallBack, const std::string& name) {
    if (TryShow<ApplovinMaxRewardedAdsHandler>(name, rewardedCallBack, failedCallBack)) return;
    // Once TryShow has succeeded, calling back is left to the handler.
    failedCallBack();
    FloatMessage::S()->ShowMsg(kVideoNotReadyMessage);
}

void ApplovinMaxAdsMgr::PlayInterAd(Run<> successCallBack, Run<> failedCallBack, const std::string& name) {
    if (TryShow<ApplovinMaxInterstitialAdsHandler>(name, successCallBack, failedCallBack)) return;
    failedCallBack();
    ApplovinMaxAdsTool::S()->LogInfo("AppLovin : inter ad not ready.");
}

void ApplovinMaxAdsMgr::ShowBanner(const std::string& name) {
    AdMediator::Get().SetBannerVisible(GetAdUnitId(name), true);
}

void ApplovinMaxAdsMgr::HideBanner(const std::string& name) {
    AdMediator::Get().SetBannerVisible(GetAdUnitId(name), false);
}

void ApplovinMaxAdsMgr::SetUserId(const std::string& userId) const {
    // An empty id is not passed on, so the SDK keeps what it had.
    if (!userId.empty()) AdMediator::Get().SetUserId(userId);
}

}  // namespace Pellam
