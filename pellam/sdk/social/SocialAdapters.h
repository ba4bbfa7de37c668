#pragma once

#include "base/Tracked.h"
#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/social/ISocialAdapter.h"

namespace Pellam {

// Shares through the system's share sheet and the app's helper classes, and opens store pages by address.
class AndroidSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;
    void RecommandApp(const std::string& AppId) override;
    std::string GetMarketDetailPageURL() const override;
    bool supportShare2Social() const override { return true; }
};

// Reports to the game-services user, once that is authenticated.
class IOSSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter, public Base::Tracked {
public:
    void ShowLeaderboardUI() override;
    void ReportScore(const std::string& leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(const std::string& achievementID, double progress) override;
    std::string GetMarketDetailPageURL() const override;
    bool supportShare2Social() const override { return true; }

protected:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    void OnAuthenticatedEvent(bool result);

    bool m_GameCenterState = false;
};

// For a platform without a store: asking for a store page only ends the rating prompts.
class DefauleSocialAdapter : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
};

}  // namespace Pellam
