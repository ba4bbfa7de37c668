/*
 * Stands in for the phone's game services by refusing: sign-ins and reports complete with false,
 * and the two screens do nothing.
 */
#include "platform/social/GameServices.h"

#include "platform/MainQueue.h"

namespace Platform {
namespace {

class DesktopGameServices final : public GameServices {
public:
    bool HasLocalUser() const override { return true; }
    bool IsSignedIn() const override { return false; }
    void SignIn(Completion onDone) override { Refuse(std::move(onDone)); }
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void ReportScore(const std::string&, std::int64_t, Completion onDone) override { Refuse(std::move(onDone)); }
    void ReportProgress(const std::string&, double, Completion onDone) override { Refuse(std::move(onDone)); }

private:
    // The refusal goes through the main queue, so callers get it after their call has returned, as
    // they would a real answer. The completion must not be empty.
    static void Refuse(Completion onDone) {
        RunOnMainThread([onDone = std::move(onDone)] { onDone(false); });
    }
};

}  // namespace

std::unique_ptr<GameServices> GameServices::CreateStandIn() { return std::make_unique<DesktopGameServices>(); }

}  // namespace Platform
