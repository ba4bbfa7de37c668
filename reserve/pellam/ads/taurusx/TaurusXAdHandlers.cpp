/*
 * Ties the exchange's ad objects to the generic handlers, with one ad object for each handler.
 * Preloading creates the object, showing places or configures it, and its events come back through
 * OnAdEvent to the HandleOn methods of the handler's family. The callbacks may arrive on any
 * thread, so several overrides queue their state changes with PostInOrder before they pass the
 * event on. The kinds differ mainly in when they load again: a banner on refresh, a mix view on
 * hiding, a full-screen ad after a failure.
 */
#include "reserve/pellam/ads/taurusx/TaurusXAdHandlers.h"

#include "engine/app/App.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/device/DisplayMetricsUtil.h"
#include "pellam/tables/AdTables.h"
#include "reserve/pellam/ads/model/AdFullScreenInterface.h"

namespace Pellam {
namespace {

using Platform::AdArea;
using Platform::ExchangeAdKind;
using Platform::ExchangeEvent;
using Platform::ExchangeSignal;

// The names an interface may use for the parts of a mix ad that react to a tap.
constexpr std::pair<std::string_view, AdArea> kAreas[] = {
    {"root", AdArea::Root},           {"title", AdArea::Title},    {"subtitle", AdArea::Subtitle},
    {"body", AdArea::Body},           {"adv", AdArea::Advertiser}, {"action", AdArea::CallToAction},
    {"icon", AdArea::Icon},           {"media", AdArea::Media},    {"choice", AdArea::AdChoices},
    {"price", AdArea::Price},         {"store", AdArea::Store},    {"ratebar", AdArea::RatingBar},
    {"ratetext", AdArea::RatingText},
};

// The layout without its size. A unit in an interface of another kind gets the SDK's own.
Platform::AdLayout BuildLayout(Handle<AdMixAdInterface> mix) {
    if (!mix) return {};
    Platform::AdLayout layout{.style = mix->adStyle()};
    for (const std::string& wanted : mix->adInteractAreas()) {
        for (const auto& [name, area] : kAreas) {
            // A name that isn't in the table is skipped without notice. The areas keep the order
            // of the interface's list, and a name listed twice is added twice.
            if (name == wanted) layout.tappableAreas.push_back(area);
        }
    }
    return layout;
}

void SendMixClick() { Events::Send<MixViewClickedEvent>(); }

}  // namespace

template <class Family>
void TaurusXAdHandler<Family>::CreateAd(ExchangeAdKind kind, const std::string& unitId) {
    // The callback calls the virtual OnAdEvent, so a subclass's override sees the event before the
    // family does. It holds a bare pointer to the handler, which owns the ad.
    m_Ad = Platform::AdExchange::Get().CreateAd(kind, unitId, [this](const ExchangeEvent& event) { OnAdEvent(event); });
}

template <class Family>
void TaurusXAdHandler<Family>::OnAdEvent(const ExchangeEvent& event) {
    switch (event.signal) {
        case ExchangeSignal::Loaded: return this->HandleOnAdLoaded();
        case ExchangeSignal::LoadFailed: return this->HandleOnAdFailedToLoad(event.error);
        case ExchangeSignal::Shown: return this->HandleOnAdOpened();
        case ExchangeSignal::Clicked: return this->HandleOnAdClick();
        case ExchangeSignal::Rewarded: return this->HandleOnAdRewarded();
        case ExchangeSignal::Closed: return this->HandleOnAdClosed();
        // Other signals, such as the start and the end of a video, mean nothing to the handlers;
        // the adapter's tracker logs those.
        default: return;
    }
}

// The template's members are defined in this source file, so each family in use has to be
// instantiated here for other files to link.
template class TaurusXAdHandler<AdBannerHandler>;
template class TaurusXAdHandler<AdFullScreenHandler>;
template class TaurusXAdHandler<AdMixHandler>;

float TaurusXAdBannerHandler::screenDensity() { return DisplayMetricsUtil::GetScale(); }

void TaurusXAdBannerHandler::SyncAdPosition() {
    if (!m_Ad) return;
    const AdPosition position = m_AdInterface->adPosition();
    const auto [x, y] = m_AdInterface->adCustomGrid();
    // A custom position travels as coordinates. Any other is sent as the number of its enum value,
    // which therefore has to match the SDK's anchors.
    m_Ad->SetPlace(position == AdPosition::CustomDefine ? Platform::AdPlace{.x = x, .y = y}
                                                        : Platform::AdPlace{.anchor = static_cast<int>(position)});
}

void TaurusXAdBannerHandler::DestryAD() {
    m_IsShowing = false;
    // Drops the ad object; the next preload creates a new one.
    m_Ad.reset();
}

std::string TaurusXAdBannerHandler::ToString() const { return "#LumbraBanner:" + m_Config->id(); }

bool TaurusXAdBannerHandler::DoPreLoadAd() {
    // A row without a unit ID is refused before an ad object is made.
    if (m_Config->unitID().empty()) return false;
    if (!m_Ad) CreateAd(ExchangeAdKind::Banner, m_Config->unitID());
    m_Ad->Load();
    return true;
}

bool TaurusXAdBannerHandler::DoShowAd() {
    if (!m_Ad) return false;
    m_IsShowing = true;
    // Placed before it is shown, because the interface may have moved since the last time.
    SyncAdPosition();
    m_Ad->Show("");
    return true;
}

bool TaurusXAdBannerHandler::DoRefreshAd() {
    // Loading isn't Failed, so isAdReady stays true for a banner while it refreshes.
    m_AdState = AdState::Loading;
    m_Ad->Load();
    return true;
}

void TaurusXAdBannerHandler::DoHideAd() { m_Ad->Hide(); }

bool TaurusXAdFullScreenHandler::DoPreLoadAd() {
    if (!m_Ad) CreateAd(m_Kind, m_Config->unitID());
    // Reading the flag also clears it, so repeated preloads ask for one load only. It starts out
    // true, and OnAdEvent raises it again after a failure.
    if (std::exchange(m_NeedsLoad, false)) m_Ad->Load();
    return true;
}

bool TaurusXAdFullScreenHandler::DoShowAd() {
    m_Ad->Show(m_AdInterface->adSceneId());
    return true;
}

void TaurusXAdFullScreenHandler::OnAdEvent(const ExchangeEvent& event) {
    if (event.signal == ExchangeSignal::LoadFailed || event.signal == ExchangeSignal::Loaded) {
        // Queued before the family hears of the event, so a retry that the family queues in answer
        // to a failure already finds the flag raised.
        PostInOrder([this, hasFailed = event.signal == ExchangeSignal::LoadFailed] { m_NeedsLoad = hasFailed; });
    }
    TaurusXAdHandler::OnAdEvent(event);
}

std::string TaurusXAdInterstitialHandler::ToString() const { return "#LumbraInterstitial:" + m_Config->id(); }

std::string TaurusXAdRewardedVideoHandler::ToString() const { return "#LumbraRewardVideo:" + m_Config->id(); }

void TaurusXAdRewardedVideoHandler::OnAdEvent(const ExchangeEvent& event) {
    if (event.signal == ExchangeSignal::Closed) {
        // The transaction ID is queued ahead of the family's handling of the close, so work queued
        // there can read it from m_AdEventArgs.
        PostInOrder([this, args = AdEventArgs{event.lineItem.transactionId}] { m_AdEventArgs = args; });
    }
    TaurusXAdFullScreenHandler::OnAdEvent(event);
}

void TaurusXAdMixViewHandler::SyncAdPosition() {
    const auto mix = m_AdInterface.As<AdMixAdInterface>();
    if (!m_Ad || !mix) return;
    // The coordinates are filled in either way; an anchor is added only when the interface doesn't
    // ask for the custom position.
    Platform::AdPlace place{.x = mix->adCustomGrid().x, .y = mix->adCustomGrid().y};
    if (mix->adMixPos() != AdMixAdInterface::kCustomMixPos) place.anchor = mix->adMixPos();
    m_Ad->SetPlace(place);
}

void TaurusXAdMixViewHandler::HandleOnAdClick() {
    AdHandler::HandleOnAdClick();
    // Queued, because the click may arrive on one of the SDK's own threads.
    PostInOrder(&SendMixClick);
}

bool TaurusXAdMixViewHandler::DoPreLoadAd() {
    // An existing ad isn't loaded again here, since DoHideAd has already asked for the next load.
    // True then says only that the ad isn't ready yet.
    if (m_Ad) return !m_Ad->IsReady();
    CreateAd(ExchangeAdKind::MixView, m_Config->unitID());
    const auto mix = m_AdInterface.As<AdMixAdInterface>();
    Platform::AdLayout layout = BuildLayout(mix);
    // The interface gives pixels and the layout takes dp. A size of zero or less is left out, so
    // the layout keeps its default.
    if (mix && mix->width() > 0) layout.width = DisplayMetricsUtil::PixelToDp(mix->width());
    if (mix && mix->height() > 0) layout.height = DisplayMetricsUtil::PixelToDp(mix->height());
    m_Ad->SetLayout(layout);
    m_Ad->Load();
    return true;
}

bool TaurusXAdMixViewHandler::DoShowAd() {
    m_IsShowing = true;
    SyncAdPosition();
    m_Ad->Show(m_AdInterface->adSceneId());
    return true;
}

void TaurusXAdMixViewHandler::DoHideAd() {
    m_IsShowing = false;
    m_Ad->Hide();
    // The same ad object is used again: hiding it starts the load for its next showing, and the
    // state has to say so.
    m_AdState = AdState::Loading;
    m_Ad->Load();
}

void TaurusXAdMixViewHandler::DoCleanAd() {
    m_IsShowing = false;
    // Unlike hiding, this gives up the ad object, so the next preload builds it anew with a fresh
    // layout.
    m_Ad.reset();
}

void TaurusXAdMixViewHandler::OnAdEvent(const ExchangeEvent& event) {
    if (event.signal == ExchangeSignal::Shown) m_IsShowing = true;
    // A view goes away by being hidden.
    if (event.signal != ExchangeSignal::Closed) TaurusXAdHandler::OnAdEvent(event);
}

void TaurusXAdMixFullScreenHandler::HandleOnAdClick() {
    AdHandler::HandleOnAdClick();
    SendMixClick();
}

bool TaurusXAdMixFullScreenHandler::DoPreLoadAd() {
    if (!m_Ad) {
        CreateAd(ExchangeAdKind::MixFullScreen, m_Config->unitID());
        // The layout is set once, when the ad is created, while each preload asks for a load.
        m_Ad->SetLayout(BuildLayout(m_AdInterface.As<AdMixAdInterface>()));
    }
    m_Ad->Load();
    return true;
}

bool TaurusXAdMixFullScreenHandler::DoShowAd() {
    m_IsShowing = true;
    m_Ad->Show("");
    return true;
}

void TaurusXAdMixFullScreenHandler::OnAdEvent(const ExchangeEvent& event) {
    // Closing is what ends the showing here, whereas a mix view ends it by being hidden.
    if (event.signal == ExchangeSignal::Closed) PostInOrder([this] { m_IsShowing = false; });
    TaurusXAdHandler::OnAdEvent(event);
}

void TaurusXAdSplashAdHandler::ShowUpright(Platform::ExchangeAd& ad) {
    // A square screen counts as portrait.
    const bool isLandscape = Engine::Screen::GetWidth() > Engine::Screen::GetHeight();
    ad.SetOrientation(isLandscape ? Platform::AdOrientation::Landscape : Platform::AdOrientation::Portrait);
    ad.Show("");
}

bool TaurusXAdSplashAdHandler::DoPreLoadAd() {
    // The row's value is looked up in the SDK's settings first, and the unit ID found there
    // creates the ad.
    if (!m_Ad) CreateAd(ExchangeAdKind::Splash, Platform::AdExchange::Get().GetUnitId(m_Config->unitID()));
    return true;
}

bool TaurusXAdSplashAdHandler::DoShowAd() {
    if (m_Ad) ShowUpright(*m_Ad);
    // False when no preload has created the ad yet, a case isAdReady doesn't reveal because it is
    // true throughout.
    return m_Ad != nullptr;
}

}  // namespace Pellam
