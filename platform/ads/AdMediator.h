#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "platform/Service.h"

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

// The code's name, or its number when it has none.
std::string ToString(AdErrorCode code);

// The ad that filled a unit.
struct AdInfo {
    std::string unitId;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision;
};

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string loadFailureInfo;
};

enum class AdSignal {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    Rewarded,
    Hidden,
    Expanded,
    Collapsed,
};

struct AdEvent {
    AdSignal signal;
    std::string unitId;
    AdInfo ad;      // empty for LoadFailed
    AdError error;  // set for the two failures
};

// The ad mediation SDK that the game plays its ads through. Every callback arrives on the main thread, in a later
// frame, and every show ends in Hidden or DisplayFailed.
class AdMediator : public Service<AdMediator> {
public:
    using Listener = std::function<void(const AdEvent&)>;

    static std::unique_ptr<AdMediator> CreateStandIn();

    virtual void Start(const std::string& sdkKey, std::function<void()> onStarted) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The listener hears all units of the format, for the rest of the run.
    virtual void Subscribe(AdFormat format, Listener listener) = 0;

    // These three are for the full-screen formats. A unit that was never loaded is not ready.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // A banner starts hidden, and loads and refreshes by itself.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position, Engine::Color background) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool isVisible) = 0;
};

}  // namespace Platform
