#pragma once

#include <memory>
#include <optional>

#include "pellam/Common.h"
#include "pellam/kernel/EventPayloads.h"
#include "pellam/kernel/Singleton.h"
#include "pellam/sdk/SDKAdapter.h"
#include "pellam/sdk/social/ISocialAdapter.h"

namespace Pellam {

// The game's way to sharing, store pages, leaderboards and achievements. It forwards to the platform's adapter,
// which does nothing before Init; it counts and reports shares, and keeps the playing time that decides when to
// ask for a rating.
class SocialMgr : public TSingleton<SocialMgr>, public ISocialAdapter, public SDKFacade {
public:
    static constexpr const char* RATE_RECORD_KEY = "record_rate_1202";
    static constexpr const char* APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr const char* SHARE_TIME_RECORD_KEY = "share_key100";
    static constexpr const char* ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr const char* ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr const char* ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    SocialMgr();

    void Init();

    // How often a text was shared.
    int GetShareTime() const;
    // In seconds, over all runs.
    float GetGameTotalPlayingTime() const;
    // True after 20 minutes of play since the last prompt, until the rating page has been opened.
    bool NeedShowRatePanel() const;
    // The prompt was shown.
    void RecordOpenRatePanel() const;
    // The store's rating page was shown.
    void RecordShowRatePanel() const;
    // A random text of that group of the table social_adapter, in the current language if the group has it.
    std::optional<std::string> GetRandomLanguageConfig(const std::string& prefix) const;

    void ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) override;
    void ShareTextWithURLByPackage(const std::string& title, const std::string& msg, const std::string& url,
                                   const std::string& package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(const std::string& identifyer) override;
    void ShareImage(const std::string& title, const std::string& path) override;

    void ShowLeaderboardUI() override { m_Adapter->ShowLeaderboardUI(); }
    void ReportScore(const std::string& leaderboard, std::int64_t score) override {
        m_Adapter->ReportScore(leaderboard, score);
    }
    void ShowAchievmentsUI() override { m_Adapter->ShowAchievmentsUI(); }
    void ReportAchievementsUI(const std::string& achievementID, double progress) override {
        m_Adapter->ReportAchievementsUI(achievementID, progress);
    }
    void RecommandApp(const std::string& AppId) override { m_Adapter->RecommandApp(AppId); }
    std::string GetMarketDetailPageURL() const override { return m_Adapter->GetMarketDetailPageURL(); }
    bool supportShare2Social() const override { return m_Adapter->supportShare2Social(); }
    void NotificationMessage(const std::string& title, const std::string& message, Base::DateTime newDate) override {
        m_Adapter->NotificationMessage(title, message, newDate);
    }
    void CleanNotification() override { m_Adapter->CleanNotification(); }

private:
    void OnFocusChange(const FocusChangeEvent& event);

    std::unique_ptr<ISocialAdapter> m_Adapter = std::make_unique<ISocialAdapter>();
    std::int64_t m_StartRunningSecond;
    Subscriptions m_Events;
};

}  // namespace Pellam
