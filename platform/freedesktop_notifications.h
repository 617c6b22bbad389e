#pragma once
// Local notifications as the freedesktop Notifications service offers them.
//
// The service has no registered categories and no permission model:
// - a category becomes the `actions` argument a Notify call would carry: its action ids as keys,
//   each followed by its title;
// - there is no permission to ask for, so the answer is "unknown" (none);
// - there is no launch by a notification.
// The application posts no notification, so nothing here calls the bus: any call to the service
// would start a notification server by bus activation. Server ids are global to the session, so
// cancelling closes nothing of another program's, and with nothing posted no ActionInvoked signal
// is listened to: a forged one cannot reach the application.
#include "platform/local_notifications.h"

#include <QHash>
#include <QStringList>

namespace lumivanta {

class FreedesktopNotifications final : public LocalNotifications
{
public:
    QCoro::Task<std::optional<bool>> initialize(NotificationSetup setup) override;
    QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissions permissions) override;
    QCoro::Task<NotificationLaunchDetails> launchDetails() override;
    QCoro::Task<> cancel(int id) override;

    // The Notify `actions` of a category set up by `initialize`: key, title, key, title, …
    QStringList actionsOf(const QString &categoryId) const { return _actions.value(categoryId); }

private:
    QHash<QString, QStringList> _actions;
};

} // namespace lumivanta
