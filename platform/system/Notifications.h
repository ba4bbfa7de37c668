#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "platform/Service.h"

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    Base::DateTime fireTime;  // local
    std::optional<Base::TimeSpan> repeatInterval;
    std::string smallIcon;  // empty for the app's own
};

// Notifications that the phone shows by itself at a set time. The desktop only logs what it is asked to show.
class Notifications : public Service<Notifications> {
public:
    static std::unique_ptr<Notifications> CreateStandIn();

    virtual void Start(const NotificationChannel& channel) = 0;
    virtual void Schedule(const std::string& channelId, const Notification& notification) = 0;
};

}  // namespace Platform
