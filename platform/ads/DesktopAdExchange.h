#pragma once

#include <atomic>
#include <map>

#include "platform/ads/AdExchange.h"

namespace Platform {

// The exchange's stand-in. Left alone it answers as GetAdAnswer says, with the placeholder card for full-screen
// ads; banners and views aren't drawn. In manual mode it answers nothing, and a script raises each event.
class DesktopAdExchange : public AdExchange {
public:
    // What has been asked of one unit.
    struct Unit {
        LineItem lineItem;
        Listener listener;
        std::atomic<bool> isReady = false;
        std::atomic<int> loadCount = 0;
        int showCount = 0;
        bool isVisible = false;
        std::string sceneId;
        AdPlace place;
        AdLayout layout;
        AdOrientation orientation = AdOrientation::Portrait;
    };

    std::string GetAppId() const override { return "desktop"; }
    std::string GetChannel() const override { return "desktop"; }
    std::string GetUnitId(const std::string& name) const override { return name; }
    void SetLogging(bool) override {}
    void SetConsent(bool) override {}
    void SetTracker(Listener tracker) override { m_Tracker = std::move(tracker); }
    void Start(const std::string&) override {}
    std::unique_ptr<ExchangeAd> CreateAd(ExchangeAdKind kind, const std::string& unitId, Listener listener) override;

    void SetManual(bool isManual) { m_IsManual = isManual; }
    Unit& GetUnit(const std::string& unitId) { return m_Units[unitId]; }
    // Tells the unit's listener at once, on the calling thread, which may be any for the events that AdExchange
    // allows there. The tracker hears it on the main thread.
    void Raise(Unit& unit, ExchangeSignal signal, const std::string& error = "");

private:
    class Ad;

    void Load(Unit& unit);
    void Show(Unit& unit);
    void Post(Unit& unit, ExchangeSignal signal, const std::string& error = "");

    std::map<std::string, Unit> m_Units;
    Listener m_Tracker;
    bool m_IsManual = false;
};

}  // namespace Platform
