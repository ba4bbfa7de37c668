/*
 * Carries one ad request from the builder to its result callback. Show opens the panel with a copy
 * of the builder; OnPanelOpen either settles the request at once or goes on to StartRequest and
 * ShowAD. ShowFullAd then shows the ad of slot m_AdIndex or starts waiting for it, and load events
 * and timers lead back into ShowAD. Each way of ending sets m_IsFinish, the next OnUpdate closes
 * the panel, and OnClose reports the three result flags.
 */
#include "reserve/pellam/ads/views/AdDisplayer.h"

#include "base/Text.h"
#include "engine/app/Prefs.h"
#include "engine/ui/Image.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/sdk/SdkExtensions.h"
#include "pellam/sdk/analytics/DataAnalysisDefine.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AdPlacement.h"
#include "reserve/pellam/ads/model/AdsAnalysisMgr.h"
#include "reserve/pellam/ads/views/Spinner.h"

namespace Pellam {
namespace {

using namespace DataAnalysisDefine;
using AdDisplayerBuilder = AdDisplayer::AdDisplayerBuilder;

constexpr float kTimeoutSeconds = 60;

}  // namespace

AdDisplayerBuilder& AdDisplayerBuilder::SetPlacementID(std::string id) {
    m_PlacementID = std::move(id);
    return *this;
}

AdDisplayerBuilder& AdDisplayerBuilder::SetRewardID(std::string id) {
    m_RewardID = std::move(id);
    return *this;
}

AdDisplayerBuilder& AdDisplayerBuilder::SetForceShow(bool force) {
    m_ForceShow = force;
    return *this;
}

AdDisplayerBuilder& AdDisplayerBuilder::SetOnAdShowResultCallback(AdShowResultDelegate callback) {
    m_OnAdShowResultCallback = std::move(callback);
    return *this;
}

void AdDisplayerBuilder::Show(const std::string& tag) {
    // An unknown placement and one with an empty first slot both give an empty name here.
    if (GetAdInterfaceName(0).empty()) return Log::e("Invalid First AD PlacementID.");
    m_AdTag = tag;
    if (const auto adInterface = AdModel::S()->GetAdInterfaceByPlacementID(m_PlacementID, 0))
        adInterface->SetAdSceneId(tag);
    UIMgr::S()->OpenTopPanel(SDKUI::AdDisplayer, {}, {*this});
}

std::shared_ptr<const TDAdPlacement> AdDisplayerBuilder::placementData() const {
    return m_PlacementID.empty() ? nullptr : TDAdPlacementTable::GetData(m_PlacementID);
}

// Slot 0 is the main ad and slot 1 the follow-up; any other index, or an unknown placement, gives
// an empty name, which ShowAD takes as nothing to show.
std::string AdDisplayerBuilder::GetAdInterfaceName(int index) const {
    const auto row = placementData();
    if (!row || index < 0 || index >= GetAdInterfaceCount()) return {};
    return index == 0 ? row->adInterface0() : row->adInterface1();
}

// Joins tag and state, so a request tagged "Shop" sends "Shop-request" at its start, "Shop-0" when
// the first ad shows and "Shop-1" for a second.
void AdDisplayerBuilder::CustomAdTag(const std::string& state) const {
    if (!m_AdTag.empty()) DataAnalysisMgr::S()->CustomEventWithAppsflyer(AD_DISPLAY, Format("{0}-{1}", m_AdTag, state));
}

void AdDisplayerBuilder::CustomAdTag_Complex(const std::string& state) const {
    if (!m_AdTag.empty())
        DataAnalysisMgr::S()->CustomEventDic(TT_AD_SHOW, {{TT_AD_POSITION, m_AdTag}, {TT_IS_AD_SUCCESS, state}});
}

void AdDisplayerBuilder::CustomAdTag_RequestClick() const {
    if (!m_AdTag.empty()) DataAnalysisMgr::S()->CustomEventDic(TT_AD_CLICK, {{TT_AD_POSITION, m_AdTag}});
}

void AdDisplayer::Describe(Engine::Fields<AdDisplayer>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_LoadingRoot", &AdDisplayer::m_LoadingRoot);
    fields.Required("m_MaskImg", &AdDisplayer::m_MaskImg);
}

std::string AdDisplayer::adPlacementID() const { return m_Placement ? m_Placement->data().id() : ""; }

void AdDisplayer::OnOpen() {
    m_LoadingRoot->SetActive(false);
    m_MaskImg->SetEnabled(false);
}

void AdDisplayer::OnPanelOpen(const Args& args) {
    // OnUpdate would close the panel at once if m_IsFinish were left over from an earlier request,
    // and ShowAD would refuse to run with either flag set.
    m_IsAdOnScreen = m_IsFinish = false;
    m_Builder = args.TryGet<AdDisplayerBuilder>(0);
    if (!m_Builder) return OnAdShowFailed();
    // The no-ads mode counts as shown and rewarded, so the caller grants the reward without an ad.
    if (AdsMgr::S()->isNoAdsMode() && !m_Builder->forceShow()) return FinishWithoutAd(true);

    const auto row = m_Builder->placementData();
    m_Placement = row ? AdModel::S()->GetAdPlacement(row->id()) : nullptr;
    if (!m_Placement) return OnAdShowFailed();
    // For a disabled placement its own data decides whether the caller sees full success or full
    // failure.
    if (!m_Placement->data().isEnable()) return FinishWithoutAd(m_Placement->data().rewardWhenDisable());
    if (!m_Placement->IsTimeShowAble()) {
        DataAnalysisMgr::S()->CustomEvent(AD_IN_CD, m_Builder->adTag());
        return OnAdShowFailed();
    }
    StartRequest();
}

void AdDisplayer::StartRequest() {
    m_Builder->CustomAdTag("request");
    m_Builder->CustomAdTag_RequestClick();
    m_AdIndex = 0;
    // These are cleared once per request, not per ad, so a second ad adds to what the first one
    // earned.
    m_IsShowSuccess = m_IsRewardSuccess = m_IsClickAd = false;
    Timer::CancelAndClear(m_ErrorTimer);
    if (isInterstitialRequest()) {
        const auto onTimeout = [this](int tick) {
            Log::e("The interstitial request has timed out: {0}", tick);
            OnAdShowFailed();
        };
        m_ErrorTimer = Timer::S()->Post2Really({this, onTimeout}, kTimeoutSeconds);
    }
    ShowAD();
}

void AdDisplayer::OnUpdate() {
    // Closing waits for this update, so the ad event, timer or OnPanelOpen that ended the request
    // has returned before OnClose runs. The exchange makes one finish close the panel once.
    if (std::exchange(m_IsFinish, false)) CloseSelfPanel();
}

void AdDisplayer::OnClose() {
    Timer::CancelAndClear(m_ErrorTimer);
    CancelWaitAdLoading();
    // Timers and the listener are dropped before the quit check, so neither can call into a closed
    // panel even while the application quits.
    BindAdInterface(nullptr);
    // The managers that a result would reach are going away.
    if (MonoSingleton::isApplicationQuit()) return;
    // Must come before m_AdArgs is reset, since it reads the transaction id from there.
    RecordTransaction();
    m_AdArgs.reset();

    // The callback may start the next request on this very panel.
    const auto builder = std::exchange(m_Builder, std::nullopt);
    const auto placement = std::exchange(m_Placement, nullptr);
    if (builder)
        builder->onAdShowResultCallback()(m_IsShowSuccess, m_IsRewardSuccess, m_IsClickAd, builder->rewardID());
    if (placement) placement->RecordShowTime();
}

void AdDisplayer::BindAdInterface(std::shared_ptr<AdInterface> ad) {
    // The listener is cleared only if it is still this panel; another listener that has since
    // taken the ad over keeps its place.
    if (m_AdInterface && m_AdInterface->adEventListener() == this) m_AdInterface->SetAdEventListener(nullptr);
    m_AdInterface = std::move(ad);
    if (!m_AdInterface) return;
    m_AdInterface->SetAdEventListener(this);
    if (m_Builder) m_AdInterface->SetAdSceneId(m_Builder->adTag());
}

void AdDisplayer::ShowAD() {
    // A late load event or timer ends here once the request has finished or while an ad is on
    // screen, so it can't start another ad.
    if (!m_Builder || m_IsFinish || m_IsAdOnScreen) return;
    BindAdInterface(nullptr);
    if (m_AdIndex >= AdDisplayerBuilder::GetAdInterfaceCount()) {
        OnAdShowFailed();
        m_Builder->CustomAdTag("failed");
        m_Builder->CustomAdTag_Complex("failed");
    } else if (const std::string name = currentAdName(); name.empty() || !ShowFullAd(name, true)) {
        GiveUp();
    }
}

bool AdDisplayer::ShowFullAd(const std::string& name, bool wait) {
    const std::shared_ptr<AdInterface> ad = AdModel::S()->GetAdInterface(name);
    if (!ad) {
        Log::e("Not Find ADInterface:" + name);
        return false;
    }
    if (!m_Builder || !m_Placement) return false;
    if (!ad->isAdStateReady()) {
        // With a maxWaitTime of 0 or less the placement doesn't wait at all, and an ad that isn't
        // ready counts as not available.
        if (!wait || m_Placement->data().maxWaitTime() <= 0) return false;
        StartWaitAdLoading();
        // Listening starts before the load, so the load's result finds this panel as its listener.
        BindAdInterface(ad);
        ad->PreLoadAd();
        return true;
    }

    if (ad->adType() == AdType::Interstitial) {
        // An interstitial in the first slot earns the reward just by being shown; one in the
        // second slot leaves the reward as it was. If ShowAd then refuses the first ad,
        // m_IsShowSuccess is still false and GiveUp clears this again.
        if (m_AdIndex <= 0) m_IsRewardSuccess = true;
        AdsAnalysisMgr::S()->AddInterShowCount();
    }
    if (!ad->ShowAd(m_Builder->rewardID())) return false;
    // For other requests the timer limits waiting only, so it ends once an ad shows. An
    // interstitial request's timer counts from StartRequest and runs on.
    if (!isInterstitialRequest()) Timer::CancelAndClear(m_ErrorTimer);
    CancelWaitAdLoading();
    AdsMgr::S()->SetIsAdPause(true);
    ad->SetAdTag(m_Builder->adTag());
    m_IsShowSuccess = m_IsAdOnScreen = true;
    m_Builder->CustomAdTag(std::to_string(m_AdIndex));
    m_Builder->CustomAdTag_Complex("success");
    BindAdInterface(ad);
    m_Placement->RecordShowTime();
    return true;
}

void AdDisplayer::StartWaitAdLoading() {
    // A retry that still finds the ad loading comes here again, and a wait in progress is not
    // restarted.
    if (m_WaitTimer != Timer::kNone || !m_Placement) return;
    const auto tryAgain = [this](int) {
        // The timer has fired, so its id is dropped first; otherwise StartWaitAdLoading would take
        // it for a running wait and set no further retry. With a maxWaitTime of 5, an ad that
        // stays unready is tried again about every 5 s, until m_ErrorTimer ends the request at 60
        // s.
        m_WaitTimer = Timer::kNone;
        ShowAD();
    };
    m_WaitTimer = Timer::S()->Post2Really({this, tryAgain}, static_cast<float>(m_Placement->data().maxWaitTime()));
    // An interstitial's time-out is running already.
    if (m_ErrorTimer == Timer::kNone)
        m_ErrorTimer = Timer::S()->Post2Really({this, [this](int) { GiveUp(); }}, kTimeoutSeconds);
    m_LoadingRoot->SetActive(true);
    SpinForever(m_LoadingRoot);
}

void AdDisplayer::CancelWaitAdLoading() {
    // Leaves m_ErrorTimer alone, so repeated tries share one 60 s limit.
    Timer::CancelAndClear(m_WaitTimer);
    Engine::Tweens::KillAll(m_LoadingRoot);
    m_LoadingRoot->SetActive(false);
}

// Looks up the current slot, so m_AdIndex must already have moved on to the second ad.
bool AdDisplayer::CheckSecInterShow() const {
    return AdModel::S()->GetAdInterface(currentAdName()) && CustomExtensions::IsAfNonOrganic() &&
           AdsAnalysisMgr::S()->IsSecInterAvaliable();
}

void AdDisplayer::OnAdShowFailed() { FinishWithoutAd(false); }

void AdDisplayer::FinishWithoutAd(bool isSuccess) {
    m_IsShowSuccess = m_IsRewardSuccess = isSuccess;
    m_IsClickAd = false;
    TryCloseSelfPanel();
}

// When it is the second ad that can't be had, what the first one earned stands.
void AdDisplayer::GiveUp() { m_IsShowSuccess ? TryCloseSelfPanel() : OnAdShowFailed(); }

void AdDisplayer::TryCloseSelfPanel() {
    m_IsFinish = true;
    BindAdInterface(nullptr);
}

void AdDisplayer::OnAdLoadEvent() {
    // The wait ends first, so that if the ad is still not ready, ShowAD can start a fresh one. A
    // failed load takes this path too and tries the same slot again.
    CancelWaitAdLoading();
    ShowAD();
}

void AdDisplayer::OnAdRewardEvent() {
    m_IsRewardSuccess = true;
    CancelWaitAdLoading();
    AdsAnalysisMgr::S()->AddRewardShowCount();
}

void AdDisplayer::OnAdCloseEvent() {
    // The arguments are copied while the ad is still bound; both ways on from here unbind it, and
    // RecordTransaction needs them in OnClose.
    if (m_AdInterface && m_AdInterface->adEventArgs()) m_AdArgs = m_AdInterface->adEventArgs();
    m_IsAdOnScreen = false;
    m_MaskImg->SetEnabled(true);
    // After the first ad this goes from 0 to 1, which is the slot that CheckSecInterShow and
    // ShowAD then read.
    ++m_AdIndex;
    CancelWaitAdLoading();
    CheckSecInterShow() ? ShowAD() : TryCloseSelfPanel();
    if (m_Placement) m_Placement->RecordShowTime();
}

// Needs m_Placement to be set. Slot 0 alone decides, so the answer stays the same during a second
// ad; the match is on the start of the name and is case-sensitive.
bool AdDisplayer::isInterstitialRequest() const { return m_Placement->data().adInterface0().starts_with("Inter"); }

// A network that rewards the same transaction twice is worth knowing of.
void AdDisplayer::RecordTransaction() const {
    constexpr const char* kKey = "tauruxTid";
    if (!m_AdArgs || m_AdArgs->transactionId.empty()) return;
    const std::string& id = m_AdArgs->transactionId;
    const std::string known = Engine::Prefs::GetString(kKey);
    // Ids are stored as "12;34;". The added leading separator makes only whole ids match: in
    // ";12;34;" the id 34 is found as ";34;", while 2 is not, as ";2;" doesn't occur.
    if (!Base::Contains(";" + known, ";" + id + ";")) {
        Engine::Prefs::SetString(kKey, known + id + ";");
    } else if (m_IsRewardSuccess) {
        DataAnalysisMgr::S()->CustomEventLifeCircleSingle("RepeatTid", id);
    }
}

}  // namespace Pellam
