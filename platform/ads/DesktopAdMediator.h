#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/ads/AdMediator.h"

namespace Platform {

// Plays the placeholder card for every full-screen ad, as GetAdAnswer says. Banners load and pay, but aren't drawn.
class DesktopAdMediator : public AdMediator {
public:
    void Start(const std::string& sdkKey, std::function<void()> onStarted) override;
    void SetUserId(const std::string&) override {}
    void Subscribe(AdFormat format, Listener listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, BannerPosition position, Engine::Color background) override;
    void SetBannerVisible(const std::string& unitId, bool isVisible) override;

    // Tells the listeners of the format at once.
    void Raise(AdFormat format, const AdEvent& event);

private:
    using Unit = std::pair<AdFormat, std::string>;

    void Post(const Unit& unit, AdSignal signal, AdError error = {});

    std::vector<std::pair<AdFormat, Listener>> m_Listeners;
    std::set<Unit> m_Loaded;
};

}  // namespace Platform
