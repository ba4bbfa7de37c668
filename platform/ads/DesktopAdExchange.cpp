/*
 * Imitates an ad exchange by turning each request into signals that pass through the main thread's
 * queue. An ad object is a thin handle on a Unit, which the exchange keeps by unit id. Load and
 * Show choose the answer from GetAdAnswer, Post queues it, and Raise updates the unit's readiness
 * before it tells the listener and then the tracker. Queued work refers to the exchange and its
 * units, so the exchange must outlive what it has posted.
 */
#include "platform/ads/DesktopAdExchange.h"

#include "platform/MainQueue.h"
#include "platform/ads/PlaceholderAd.h"

namespace Platform {
namespace {

constexpr float kPlaceholderEcpm = 5;

bool IsFullScreen(ExchangeAdKind kind) { return kind != ExchangeAdKind::Banner && kind != ExchangeAdKind::MixView; }

}  // namespace

class DesktopAdExchange::Ad final : public ExchangeAd {
public:
    Ad(DesktopAdExchange& exchange, Unit& unit) : m_Exchange(exchange), m_Unit(unit) {}

    // The unit itself stays in the exchange's map, so a signal still in the queue finds a live
    // unit with an empty listener and is dropped there.
    ~Ad() override {
        m_Unit.listener = {};
        m_Unit.isReady = false;
        m_Unit.isVisible = false;
    }

    void Load() override { m_Exchange.Load(m_Unit); }
    // Asks for the answer again, so that a switch to NoFill makes even an ad that has already
    // loaded unready.
    bool IsReady() const override { return m_Unit.isReady && GetAdAnswer() != AdAnswer::NoFill; }

    void Show(const std::string& sceneId) override {
        m_Unit.sceneId = sceneId;
        m_Exchange.Show(m_Unit);
    }

    void Hide() override { m_Unit.isVisible = false; }
    void SetPlace(const AdPlace& place) override { m_Unit.place = place; }
    void SetLayout(const AdLayout& layout) override { m_Unit.layout = layout; }
    void SetOrientation(AdOrientation orientation) override { m_Unit.orientation = orientation; }

private:
    DesktopAdExchange& m_Exchange;
    Unit& m_Unit;
};

std::unique_ptr<AdExchange> AdExchange::CreateStandIn() { return std::make_unique<DesktopAdExchange>(); }

std::unique_ptr<ExchangeAd> DesktopAdExchange::CreateAd(ExchangeAdKind kind, const std::string& unitId,
                                                        Listener listener) {
    // Adding to a std::map leaves references to its elements valid, so the ad can hold this one
    // while other units are created.
    Unit& unit = GetUnit(unitId);
    unit.lineItem = {.kind = kind, .network = "Placeholder", .ecpm = kPlaceholderEcpm};
    unit.listener = std::move(listener);
    return std::make_unique<Ad>(*this, unit);
}

void DesktopAdExchange::Raise(Unit& unit, ExchangeSignal signal, const std::string& error) {
    const ExchangeAdKind kind = unit.lineItem.kind;
    // A full-screen ad can be shown once per load, while a banner or view stays ready after Shown.
    const bool isSpent = IsFullScreen(kind) && (signal == ExchangeSignal::Shown || signal == ExchangeSignal::Closed);
    if (signal == ExchangeSignal::Loaded) unit.isReady = true;
    if (signal == ExchangeSignal::LoadFailed || isSpent) unit.isReady = false;

    const ExchangeEvent event{signal, unit.lineItem, error};
    // The copy keeps the function alive while it runs, even if the listener destroys its own ad
    // and so clears unit.listener.
    if (const Listener listener = unit.listener) listener(event);
    RunOnMainThread([this, event] {
        if (m_Tracker) m_Tracker(event);
    });
    // The next load starts after the listener has heard of the close. In manual mode it only
    // raises loadCount.
    if (signal == ExchangeSignal::Closed && IsFullScreen(kind) && kind != ExchangeAdKind::Splash) Load(unit);
}

void DesktopAdExchange::Load(Unit& unit) {
    ++unit.loadCount;
    if (m_IsManual) return;
    if (GetAdAnswer() == AdAnswer::NoFill) {
        Post(unit, ExchangeSignal::LoadFailed, "No fill");
    } else {
        Post(unit, ExchangeSignal::Loaded);
    }
}

void DesktopAdExchange::Show(Unit& unit) {
    ++unit.showCount;
    const bool isFullScreen = IsFullScreen(unit.lineItem.kind);
    unit.isVisible = !isFullScreen;
    if (m_IsManual) return;

    if (isFullScreen) {
        const bool isRewarded = unit.lineItem.kind == ExchangeAdKind::RewardedVideo;
        // The reward's outcome is posted ahead of Closed, so a listener knows it by the time the
        // ad closes. A display that fails takes the same path without Shown: a rewarded video then
        // gives RewardFailed and Closed.
        const auto onEnd = [this, &unit, isRewarded](bool isComplete) {
            if (isRewarded) Post(unit, isComplete ? ExchangeSignal::Rewarded : ExchangeSignal::RewardFailed);
            Post(unit, ExchangeSignal::Closed);
        };
        // The exchange has no event for a failed display: such an ad just closes.
        if (GetAdAnswer() == AdAnswer::Fail || !ShowPlaceholderAd(isRewarded, onEnd)) return onEnd(false);
    }
    Post(unit, ExchangeSignal::Shown);
}

void DesktopAdExchange::Post(Unit& unit, ExchangeSignal signal, const std::string& error) {
    RunOnMainThread([this, &unit, signal, error] { Raise(unit, signal, error); });
}

}  // namespace Platform
