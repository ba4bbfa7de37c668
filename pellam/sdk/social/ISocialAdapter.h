#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"

namespace Pellam {

// Sharing, store pages, leaderboards and achievements on one platform. What the platform lacks does nothing.
class ISocialAdapter {
public:
    virtual ~ISocialAdapter() = default;

    virtual void ShowLeaderboardUI() {}
    virtual void ReportScore(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void ShowAchievmentsUI() {}
    virtual void ReportAchievementsUI(const std::string& /*achievementID*/, double /*progress*/) {}
    virtual void ShareTextWithURL(const std::string& /*title*/, const std::string& /*msg*/,
                                  const std::string& /*url*/) {}
    // Shares to the one app with that package name.
    virtual void ShareTextWithURLByPackage(const std::string& /*title*/, const std::string& /*msg*/,
                                           const std::string& /*url*/, const std::string& /*package*/) {}
    virtual void OpenMarketRatePage() {}
    // The store page of another app.
    virtual void OpenMarketDownloadPage(const std::string& /*identifyer*/) {}
    virtual void ShareImage(const std::string& /*title*/, const std::string& /*path*/) {}
    virtual void RecommandApp(const std::string& /*AppId*/) {}
    // This app's store page.
    virtual std::string GetMarketDetailPageURL() const { return {}; }
    virtual bool supportShare2Social() const { return false; }
    virtual void NotificationMessage(const std::string& /*title*/, const std::string& /*message*/,
                                     Base::DateTime /*newDate*/) {}
    virtual void CleanNotification() {}
};

}  // namespace Pellam
