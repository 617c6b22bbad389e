#pragma once
// Sets up the local notifications for break reminders (permission, the action categories),
// cancels the break notification and routes a chosen action to the timer.
#include "platform/local_notifications.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace lumivanta {

// What the service reaches in the rest of the application; the registry's factory wires it.
struct NotificationHooks
{
    std::function<int()> snoozeMinutes;          // the snooze_minutes setting, read at each call
    std::function<bool()> hasTimer;              // whether this runtime registered its timer service
    std::function<QCoro::Task<>()> skipUpcomingBreak;
    std::function<QCoro::Task<>(int minutesToAdd)> snooze;
    std::function<QCoro::Task<>()> closeToTray;  // timer page, main window hidden
};

class NotificationService
{
public:
    static constexpr int kBreakNotificationId = 2;

    NotificationService(std::unique_ptr<LocalNotifications> facility, NotificationHooks hooks);

    // Sets the facility up once; a failure of the facility is passed on.
    QCoro::Task<> initialize();
    // Asks for the permissions again; false when there is no answer.
    QCoro::Task<bool> checkPermissions();
    // Cancels the break notification; never fails (its callers do not await it).
    QCoro::Task<> clearNotification();
    // Acts on a chosen notification action; never fails.
    QCoro::Task<> onNotificationResponse(NotificationResponse response);

    bool initialized() const { return _initialized; }

private:
    std::unique_ptr<LocalNotifications> _facility;
    NotificationHooks _hooks;
    bool _initialized = false;
};

} // namespace lumivanta
