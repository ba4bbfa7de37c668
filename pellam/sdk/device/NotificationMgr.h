#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "pellam/kernel/MonoSingleton.h"

namespace Pellam {

// Schedules notifications that the phone shows while the game is closed. Times are local.
class NotificationMgr : public TMonoSingleton<NotificationMgr> {
public:
    void Init() const;

    // These two move a time that has passed to the next day.
    void SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                          std::int64_t repeatInteralMinute) const;
    void SendNotification(const std::string& title, const std::string& message, Base::DateTime dateTime,
                          bool isRepeatDay, std::int64_t repeatMinute) const;
    void SendNotification(const std::string& title, const std::string& text, Base::DateTime date, bool isrepeat,
                          Base::TimeSpan span, const std::string& smallIcon = {}) const;
    void CleanNotification() const {}

    // The player has acted on a notification.
    void OnAction(const std::string& identifier) const;

    void OnSingletonInit() override;

protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Pellam
