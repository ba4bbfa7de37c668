#pragma once

#include <memory>
#include <string>

#include "pellam/kernel/MonoSingleton.h"

namespace Pellam {
namespace Plugin {

// How one platform asks for a rating.
class RateHandler {
public:
    virtual ~RateHandler() = default;

    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    virtual bool IsInSandbox() const { return false; }
};

class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

// Shows the same prompt, but has no store to go to.
class RateHandler_Editor : public RateHandler_Android {
public:
    void OpenRatingPage() override;
};

}  // namespace Plugin

// Asks the player to rate the app.
class RateMgr : public TMonoSingleton<RateMgr> {
public:
    static constexpr int kNever = 0;
    static constexpr int kAlways = -1;

    static const std::string& iOS_App_ID();
    static const std::string& Android_App_ID();

    void SetHandler(std::unique_ptr<Plugin::RateHandler> handler) { m_Handler = std::move(handler); }

    // Counts the call, asks on every `frequency`-th of the run, and says whether it asked.
    bool RequestReviewCount(int frequency);
    void RequestReview() { m_Handler->RequestReview(); }
    void OpenRatingPage() { m_Handler->OpenRatingPage(); }
    bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

private:
    std::unique_ptr<Plugin::RateHandler> m_Handler = std::make_unique<Plugin::RateHandler_Android>();
    int m_RateCount = 0;
};

}  // namespace Pellam
