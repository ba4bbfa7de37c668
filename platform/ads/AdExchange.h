#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace Platform {

enum class ExchangeAdKind { Banner, Interstitial, RewardedVideo, MixView, MixFullScreen, Splash };

enum class ExchangeSignal {
    Requested,
    Loaded,
    LoadFailed,
    ShowCalled,
    Shown,
    Clicked,
    Closed,
    VideoStarted,
    VideoCompleted,
    Rewarded,
    RewardFailed,
};

// The offer that won a unit.
struct LineItem {
    ExchangeAdKind kind = ExchangeAdKind::Banner;
    std::string network;
    float ecpm = 0;
    std::optional<float> secondaryEcpm;  // when the network is a mediator itself: that of its own winner
    std::string transactionId;
};

struct ExchangeEvent {
    ExchangeSignal signal;
    LineItem lineItem;
    std::string error;  // for LoadFailed
};

// The parts of a natively drawn ad that can take a tap.
enum class AdArea {
    Root,
    Title,
    Subtitle,
    Body,
    Advertiser,
    CallToAction,
    Icon,
    Media,
    AdChoices,
    Price,
    Store,
    RatingBar,
    RatingText,
};

// How a mixed ad looks. Sizes are in dp; 0 leaves a side to the layout.
struct AdLayout {
    std::string style;
    std::vector<AdArea> tappableAreas;
    int width = 0;
    int height = 0;
};

// Where a banner or view ad sits: x and y in dp from one of the network's anchors, or from the top left corner.
struct AdPlace {
    std::optional<int> anchor;
    int x = 0;
    int y = 0;

    bool operator==(const AdPlace&) const = default;
};

enum class AdOrientation { Portrait = 1, Landscape = 2 };

// One ad unit of the exchange. A full-screen one loads itself again after it has closed. Destroying it removes the
// ad and silences its listener.
class ExchangeAd {
public:
    virtual ~ExchangeAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // The scene id may be empty.
    virtual void Show(const std::string& sceneId) = 0;
    virtual void Hide() = 0;
    virtual void SetPlace(const AdPlace& place) = 0;
    virtual void SetLayout(const AdLayout& layout) = 0;
    virtual void SetOrientation(AdOrientation orientation) = 0;
};

// The second mediation SDK, behind the framework's generic ad model. It is called on the main thread, but an ad's
// listener may hear Loaded, LoadFailed and Closed on any thread. All else arrives on the main thread.
class AdExchange : public Service<AdExchange> {
public:
    using Listener = std::function<void(const ExchangeEvent&)>;

    static std::unique_ptr<AdExchange> CreateStandIn();

    // The SDK's own settings. A name without a unit gives empty text.
    virtual std::string GetAppId() const = 0;
    virtual std::string GetChannel() const = 0;
    virtual std::string GetUnitId(const std::string& name) const = 0;

    virtual void SetLogging(bool isOn) = 0;
    virtual void SetConsent(bool isGiven) = 0;
    // The tracker hears the events of every ad.
    virtual void SetTracker(Listener tracker) = 0;
    virtual void Start(const std::string& appId) = 0;

    // The listener may be empty.
    virtual std::unique_ptr<ExchangeAd> CreateAd(ExchangeAdKind kind, const std::string& unitId, Listener listener) = 0;
};

}  // namespace Platform
