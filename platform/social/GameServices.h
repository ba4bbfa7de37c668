#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Service.h"

namespace Platform {

// The phone maker's leaderboards and achievements. Completions run on the main thread. The desktop has a local
// user who can never sign in.
class GameServices : public Service<GameServices> {
public:
    using Completion = std::function<void(bool isSuccess)>;

    static std::unique_ptr<GameServices> CreateStandIn();

    virtual bool HasLocalUser() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Completion onDone) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Completion onDone) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Completion onDone) = 0;
};

}  // namespace Platform
