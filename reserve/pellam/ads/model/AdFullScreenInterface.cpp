/*
 * Fills one waterfall per network while the interface builds its handler list, then sorts each by
 * price. The first preload request starts a repeating timer in each waterfall, and its steps ask
 * the interface how many loaded ads, across all networks, match a unit's price. Showing works on
 * the interface's own list instead, so the networks compete there. The native variant adds sizes,
 * layout, position and hiding.
 */
#include "reserve/pellam/ads/model/AdFullScreenInterface.h"

#include <limits>

#include "base/Numeric.h"
#include "engine/app/App.h"
#include "pellam/ads/AdsMgr.h"
#include "pellam/kernel/Helper.h"
#include "pellam/tables/AdTables.h"
#include "reserve/pellam/ads/AdModel.h"
#include "reserve/pellam/ads/model/AbstractAdsAdapter.h"

namespace Pellam {
namespace {

// Half of a 1920 pixel side, as "Ratio" 0.5, gives 960. A type that is neither of the two gives 0.
int ToPixels(const std::string& type, float value, int screenPixels) {
    if (type == "Pixel") return Base::ToInt(value);
    return type == "Ratio" ? Base::ToInt(value * static_cast<float>(screenPixels)) : 0;
}

}  // namespace

void AdWaterfall::PreLoadAd() {
    // The timer id is never cleared, so the repeated calls after a failure, a close or a pause
    // don't start a second timer.
    if (m_ReloadTimer != Timer::kNone) return;
    m_ReloadTimer = Timer::S()->Post2Really({this, [this](int) { DoPreLoadWork(); }},
                                            AdInterface::FULLSCREEN_AD_LOAD_OFFSET, Timer::kForever);
}

void AdWaterfall::DoPreLoadWork() {
    if (m_AdHandler.empty() || m_AdInterface.GetAlreadyLoadCount() >= AdInterface::MAX_LOADED_AD_COUNT) return;
    m_AdInterface.CheckAdState();
    for (const auto& handler : m_AdHandler) {
        // Units that are loading, failed or showing are passed over too, so a cheaper one may
        // start meanwhile. A loaded unit ends the step, since what follows is no dearer.
        if (!handler->isAdHandleEnable()) continue;
        if (handler->adState() == AdState::Loaded) return;
        if (handler->adState() != AdState::NONE) continue;
        // Two ads that are at least as good are enough.
        if (m_AdInterface.CalcualteHandlerSortInLoadedAd(handler->ecpm()) <= 1) handler->PreLoadAd();
        // Cheaper units needn't be tried: they have at least as many loaded ads above them. With
        // 30 and 25 loaded, a unit at 20 counts 2 and stays unloaded.
        return;
    }
}

bool AdFullScreenInterface::ShowAd(const std::string& rewardID) {
    if (m_IsShowing) return false;
    m_RewardID = rewardID;
    // A reward from an earlier show must not count when this one closes.
    m_HasReward = false;
    for (const auto& handler : m_AdHandler) {
        // A ready ad can still fail to show; the next dearest then gets its turn.
        if (!handler->isAdReady() || !handler->ShowAd()) continue;
        m_IsShowing = true;
        CheckAdState();
        return true;
    }
    return false;
}

void AdFullScreenInterface::PreLoadAd() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->PreLoadAd();
    }
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfig& row) {
    AdInterface::OnAdLoad(row);
    CheckAdState();
}

Handle<AdWaterfall> AdFullScreenInterface::GetAdWaterfall(const std::shared_ptr<IAdAdapter>& adapter) {
    if (!adapter) return nullptr;
    // A negative index turns into a huge unsigned one, so the range check below rejects it as
    // well.
    const auto index = static_cast<std::size_t>(adapter->platformIndex());
    if (index >= m_AdWaterfalls.size()) {
        Log::e("AD-Invalid AdWaterfall Index");
        return nullptr;
    }
    if (!m_AdWaterfalls[index]) m_AdWaterfalls[index] = std::make_unique<AdWaterfall>(*this, adapter);
    return m_AdWaterfalls[index].get();
}

int AdFullScreenInterface::GetAlreadyLoadCount() const {
    return CalcualteHandlerSortInLoadedAd(std::numeric_limits<int>::min());
}

int AdFullScreenInterface::CalcualteHandlerSortInLoadedAd(int ecpm) const {
    return static_cast<int>(std::ranges::count_if(m_AdHandler, [ecpm](const auto& handler) {
        return handler->adState() == AdState::Loaded && handler->ecpm() >= ecpm;
    }));
}

void AdFullScreenInterface::BeforeAdHandlerInit() {
    // Must come before the handlers are processed, as an empty list would reject every index. A
    // rebuild keeps the waterfalls and their running timers.
    if (m_AdWaterfalls.empty()) m_AdWaterfalls.resize(AdModel::S()->platformCount());
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->Rebuild();
    }
}

void AdFullScreenInterface::ProcessNewAdHandler(const std::shared_ptr<AdHandler>& handler) {
    const Handle<AdWaterfall> waterfall = GetAdWaterfall(handler->adAdapter());
    if (!waterfall) return Log::e("AD-Not Find Waterfall For handler");
    waterfall->AddAdHandler(handler);
}

void AdMixAdInterface::SyncAdPosition() {
    if (!m_IsShowing) return;
    for (const auto& handler : m_AdHandler) handler->SyncAdPosition();
}

void AdMixAdInterface::HideAd() {
    // Hiding twice does nothing the second time.
    if (!std::exchange(m_IsShowing, false)) return;
    for (const auto& handler : m_AdHandler) {
        handler->HideAd();
        CheckAdState();
    }
}

void AdMixAdInterface::InitInterfaceView() {
    const auto row = TDAdNativeViewTable::GetData(adInterfaceName());
    if (!row) return;
    m_Width = ToPixels(row->widthType(), row->width(), Engine::Screen::GetWidth());
    m_Height = ToPixels(row->heightType(), row->height(), Engine::Screen::GetHeight());
    m_AdStyle = row->layoutName();
    m_AdInteractAreas = Helper::String2ListString(row->interactiveArea(), "|");
}

}  // namespace Pellam
