/*
 * Schedules phone notifications through one channel. An hour becomes a time today, a time that has
 * passed moves on a day, and the last overload hands the result to the platform. Init starts the
 * service with the same channel ID that Schedule uses.
 */
#include "pellam/sdk/device/NotificationMgr.h"

#include "base/Console.h"
#include "engine/app/Time.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "platform/system/Notifications.h"

namespace Pellam {
namespace {

using Base::TimeSpan;

constexpr const char* kChannelId = "001_";
constexpr int kHighImportance = 4;

}  // namespace

void NotificationMgr::OnSingletonInit() { Log::i("NotificationMgr OnSingletonInit"); }

void NotificationMgr::Init() const {
    Log::i("NotificationMgr init");
    Platform::Notifications::Get().Start({kChannelId, "GP", "Generic notifications", kHighImportance});
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                                       std::int64_t repeatInteralMinute) const {
    // The hour counts from midnight today: 9 gives 09:00.
    SendNotification(title, message, Engine::Time::Now().Date() + TimeSpan::FromHours(hour), isRepeatDay,
                     repeatInteralMinute);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, Base::DateTime dateTime,
                                       bool isRepeatDay, std::int64_t repeatMinute) const {
    // At 15:00, an hour of 9 has passed and moves to 09:00 tomorrow, while 20 stays today.
    const Base::DateTime fireTime = dateTime < Engine::Time::Now() ? dateTime.AddDays(1) : dateTime;
    // The TimeSpan picks the last overload; a plain number of minutes would call this one again.
    SendNotification(title, message, fireTime, isRepeatDay, TimeSpan::FromMinutes(static_cast<double>(repeatMinute)));
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& text, Base::DateTime date,
                                       bool isrepeat, TimeSpan span, const std::string& smallIcon) const {
    // Without isrepeat the span is ignored and no interval is passed on.
    Platform::Notifications::Get().Schedule(
        kChannelId, {title, text, date, isrepeat ? std::optional(span) : std::nullopt, smallIcon});
}

void NotificationMgr::OnAction(const std::string& /*identifier*/) const {
    DataAnalysisMgr::S()->CustomEvent("Notification_Action");
    Base::Console::Info("Notification OnAction");
}

void NotificationMgr::OnApplicationPause(bool paused) {
    if (!paused) Base::Console::Info("NotificationMgr pause back");
}

}  // namespace Pellam
