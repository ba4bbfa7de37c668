/*
 * Imitates an ad mediation SDK whose answers all come back as events on the main thread. Post
 * builds an event and queues it; Raise then records a loaded unit and tells the listeners of that
 * format. A unit becomes ready only when its Loaded event is raised, and showing it uses it up, so
 * the caller must load again before the next show. Banners skip Show and pay when they are made
 * visible.
 */
#include "platform/ads/DesktopAdMediator.h"

#include "platform/MainQueue.h"
#include "platform/ads/PlaceholderAd.h"

namespace Platform {
namespace {

AdInfo DescribePlaceholder(AdFormat format, const std::string& unitId) {
    // Round figures of the usual size, so that the revenue milestones can be watched on the desktop.
    struct Terms {
        const char* name;
        double revenue;
    };
    constexpr Terms kTerms[] = {{"BANNER", 0.0005}, {"INTER", 0.004}, {"REWARDED", 0.008}};
    // The format's number is the index, so the rows must follow the order of AdFormat's values:
    // number 1 takes "INTER" at 0.004.
    const Terms& terms = kTerms[static_cast<int>(format)];
    return {.unitId = unitId,
            .format = terms.name,
            .networkName = "Placeholder",
            .networkPlacement = "placeholder",
            .creativeId = "card",
            .revenue = terms.revenue,
            .revenuePrecision = "estimated"};
}

}  // namespace

std::unique_ptr<AdMediator> AdMediator::CreateStandIn() { return std::make_unique<DesktopAdMediator>(); }

void DesktopAdMediator::Start(const std::string&, std::function<void()> onStarted) {
    RunOnMainThread(std::move(onStarted));
}

void DesktopAdMediator::Subscribe(AdFormat format, Listener listener) {
    m_Listeners.emplace_back(format, std::move(listener));
}

void DesktopAdMediator::Load(AdFormat format, const std::string& unitId) {
    if (GetAdAnswer() == AdAnswer::NoFill) {
        Post({format, unitId}, AdSignal::LoadFailed, {AdErrorCode::NoFill, "No fill"});
    } else {
        Post({format, unitId}, AdSignal::Loaded);
    }
}

bool DesktopAdMediator::IsReady(AdFormat format, const std::string& unitId) const {
    // The key is the pair, so one unit id used for two formats counts as two ads.
    return GetAdAnswer() != AdAnswer::NoFill && m_Loaded.contains({format, unitId});
}

void DesktopAdMediator::Show(AdFormat format, const std::string& unitId) {
    const Unit unit{format, unitId};
    if (!IsReady(format, unitId)) {
        return Post(unit, AdSignal::DisplayFailed, {AdErrorCode::FullscreenAdNotReady, "No ad is loaded"});
    }
    // The ad is used up before the outcome is known, so a display that fails below also needs a
    // new load.
    m_Loaded.erase(unit);
    if (GetAdAnswer() == AdAnswer::Fail) {
        return Post(unit, AdSignal::DisplayFailed, {AdErrorCode::Unspecified, "Told to fail"});
    }
    const bool isRewarded = format == AdFormat::Rewarded;
    // The unit is captured by value because the card ends long after Show has returned. A card
    // closed early posts Hidden alone; a completed rewarded one posts Rewarded first.
    const bool isShown = ShowPlaceholderAd(isRewarded, [this, unit, isRewarded](bool isComplete) {
        if (isRewarded && isComplete) Post(unit, AdSignal::Rewarded);
        Post(unit, AdSignal::Hidden);
    });
    if (!isShown) {
        return Post(unit, AdSignal::DisplayFailed, {AdErrorCode::FullscreenAdAlreadyShowing, "The screen is taken"});
    }
    // The card reports its end in a later frame, so these two are queued ahead of Rewarded and
    // Hidden.
    Post(unit, AdSignal::Displayed);
    Post(unit, AdSignal::RevenuePaid);
}

void DesktopAdMediator::CreateBanner(const std::string& unitId, BannerPosition, Engine::Color) {
    Load(AdFormat::Banner, unitId);
}

void DesktopAdMediator::SetBannerVisible(const std::string& unitId, bool isVisible) {
    const Unit unit{AdFormat::Banner, unitId};
    // The erase returns 1 for the first showing after a load and 0 afterwards, so hiding a banner
    // and showing it again pays nothing until another load.
    if (isVisible && m_Loaded.erase(unit) > 0) Post(unit, AdSignal::RevenuePaid);
}

void DesktopAdMediator::Raise(AdFormat format, const AdEvent& event) {
    // The set ignores duplicates: two loads before a show still leave one ad ready.
    if (event.signal == AdSignal::Loaded) m_Loaded.emplace(format, event.unitId);
    const auto listeners = m_Listeners;  // A listener may subscribe another.
    for (const auto& [heardFormat, listener] : listeners) {
        if (heardFormat == format) listener(event);
    }
}

void DesktopAdMediator::Post(const Unit& unit, AdSignal signal, AdError error) {
    const auto& [format, unitId] = unit;
    AdEvent event{.signal = signal, .unitId = unitId, .error = std::move(error)};
    // A failed load has no ad to describe, so event.ad keeps its defaults; a failed display still
    // names its ad.
    if (signal != AdSignal::LoadFailed) event.ad = DescribePlaceholder(format, unitId);
    RunOnMainThread([this, format = format, event] { Raise(format, event); });
}

}  // namespace Platform
