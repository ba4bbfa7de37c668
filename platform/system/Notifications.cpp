/*
 * Writes a console line for each scheduled notification in place of showing it. Nothing is queued
 * or kept, so the channel, the text and the repeat interval have no effect here.
 */
#include "platform/system/Notifications.h"

#include "base/Console.h"

namespace Platform {
namespace {

class DesktopNotifications final : public Notifications {
public:
    void Start(const NotificationChannel&) override {}

    void Schedule(const std::string&, const Notification& notification) override {
        Base::Console::Info("A phone would notify at " + notification.fireTime.ToString() + ": " + notification.title);
    }
};

}  // namespace

std::unique_ptr<Notifications> Notifications::CreateStandIn() { return std::make_unique<DesktopNotifications>(); }

}  // namespace Platform
