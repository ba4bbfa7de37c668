/*
 * Builds the handler list of one ad slot from its config rows and passes on what happens to the
 * ads. Setup calls the subclass's hooks around the creation of the handlers, sorts them by price
 * and only then ties them to this interface. Later the handlers report back here, which updates
 * the showing and reward flags, informs the logger and the listener, and after a failure or a
 * close asks for the next load. Readiness is computed on demand, and CheckAdState compares it with
 * the last known value.
 */
#include "reserve/pellam/ads/model/AdInterface.h"

#include "base/Text.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/tables/AdTables.h"
#include "platform/ads/AdExchange.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"
#include "reserve/pellam/ads/model/AdsAnalysisMgr.h"

namespace Pellam {

void AdInterface::SortByEcpm(HandlerList& handlers) {
    // Units of equal price keep the order they had.
    std::ranges::stable_sort(handlers, std::greater(), &AdHandler::ecpm);
}

void AdInterface::InitAdInterface(const std::string& name, int adType) {
    m_AdType = adType;
    m_AdInterfaceName = name;
    // The name must be set by now, since a subclass looks up its view row by it.
    InitInterfaceView();
    // This replaces the logger, so the tag and the listener's placement have to be set after this
    // call.
    m_AdLogger = AdEventLogger(adType);
    m_AdLogger.adInterface = name;
    m_AdLogger.isEnable = isLogEnable();
    m_AdLogger.LogIPUInit();
    m_AdHandler.clear();
    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    const auto rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    // Without rows, the steps after the loop, including AfterAdHandlerInit, are skipped too.
    if (rows.empty()) return Log::w("Not Find AdConfig For Interface:" + m_AdInterfaceName);
    for (const auto& row : rows) {
        // Rows that yield no handler are passed over.
        if (const auto handler = AdModel::S()->CreateAdHandler(row)) {
            m_AdHandler.push_back(handler);
            ProcessNewAdHandler(handler);
        }
    }
    AfterAdHandlerInit();
    SortByEcpm(m_AdHandler);
    // Runs over the whole list, so handlers kept from an earlier build are bound again as well.
    for (const auto& handler : m_AdHandler) handler->SetAdInterface(this);
}

void AdInterface::SetAdSceneId(const std::string& tag) {
    const auto row = TDAdSceneConfigTable::GetData(tag);
    m_AdSceneId = row ? row->sceneId() : tag;
}

void AdInterface::SetAdEventListener(Handle<IAdInterfaceEventListener> listener) {
    m_EventListener = listener;
    m_AdLogger.adPlacement = listener ? listener->adPlacementID() : "";
}

std::shared_ptr<AdHandler> AdInterface::GetAdHandlerByPlatform(const std::string& platform) const {
    // The list runs from dearest to cheapest, so the search starts at the back. Each handler must
    // have its adapter by now.
    const auto found = std::find_if(m_AdHandler.rbegin(), m_AdHandler.rend(), [&](const auto& handler) {
        return handler->adAdapter()->adPlatform() == platform;
    });
    return found == m_AdHandler.rend() ? nullptr : *found;
}

bool AdInterface::isAdReady() const {
    if (m_AdType == AdType::Interstitial && !AdsAnalysisMgr::S()->IsInterAvailable()) return false;
    return std::ranges::any_of(m_AdHandler, &AdHandler::isAdReady);
}

bool AdInterface::CheckIsAdReady(const std::string& platform) const {
    // Only the name asked for is lowered, so it matches rows that hold the platform in lower case.
    // The hold on interstitials isn't applied here.
    return std::ranges::any_of(m_AdHandler, [name = Base::ToLower(platform)](const auto& handler) {
        return handler->isAdReady() && handler->adConfig()->adPlatform() == name;
    });
}

void AdInterface::CheckAdState() {
    const bool isReady = isAdStateReady();
    // The new value is stored before the event goes out, so a receiver that calls back in here
    // doesn't raise it again. The stored value starts as false, so a slot that isn't ready at
    // first raises nothing.
    if (std::exchange(m_PreAdState, isReady) != isReady) On_AdStateUpdateEvent(isReady);
}

void AdInterface::ShowSplashAD() {
    Platform::AdExchange& exchange = Platform::AdExchange::Get();
    exchange.Start(exchange.GetAppId());
    // Doesn't stop at the first success: every ready handler is asked to show.
    for (const auto& handler : m_AdHandler) {
        if (handler->isAdReady() && handler->ShowAd()) m_IsShowing = true;
    }
}

void AdInterface::OnAdLoad(const TDAdConfig& /*row*/) {
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdOpen() const {
    // The other types that are logged wait until they close.
    if (m_AdType == AdType::MixView) m_AdLogger.LogIPU(nullptr);
}

void AdInterface::OnAdClose(const TDAdConfig& row) {
    m_IsShowing = false;
    for (const auto& handler : m_AdHandler) {
        // Compared by address, so the row must be the handler's own config and not a copy. The
        // details are stored before the listener is told, so it can read them in its close event.
        if (handler->adConfig().get() == &row) m_AdEventArgs = handler->adEventArgs();
    }
    // A rewarded video that closes without a reward isn't logged, so the reward has to be reported
    // before the close. Interstitials and full-screen mix ads count on every close.
    const bool hasEarned = m_AdType == AdType::RewardedVideo
                               ? m_HasReward
                               : m_AdType == AdType::Interstitial || m_AdType == AdType::MixFullScreen;
    if (hasEarned) m_AdLogger.LogIPU(&row);
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

void AdInterface::OnAdClick() const {
    if (m_EventListener) m_EventListener->OnAdClickEvent();
}

void AdInterface::OnAdReward() {
    // Stays set until the next full-screen show clears it.
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnOffwallClose(const std::string& id, double count) const {
    if (m_EventListener) m_EventListener->OnOffwallCloseEvent(id, count);
}

}  // namespace Pellam
