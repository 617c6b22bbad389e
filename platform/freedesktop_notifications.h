#pragma once
// Local notifications through the freedesktop Notifications service on the session bus.
//
// The service has no registered categories and no permission model:
// - a category becomes the `actions` argument of Notify: its action ids as keys, each followed by
//   its title;
// - the permission answer is whether a notification server answers on the bus (none without a bus);
// - there is no launch by a notification.
// Server ids are global to the session and actions come only for notifications this process
// posted. It posts none, so `cancel` closes nothing of another program's and no ActionInvoked
// signal is listened to: a forged one cannot reach the application.
#include "platform/local_notifications.h"

#include <QDBusConnection>
#include <QHash>
#include <QStringList>

namespace lumivanta {

class FreedesktopNotifications final : public LocalNotifications
{
public:
    explicit FreedesktopNotifications(const QDBusConnection &bus = QDBusConnection::sessionBus());

    QCoro::Task<std::optional<bool>> initialize(NotificationSetup setup) override;
    QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissions permissions) override;
    QCoro::Task<NotificationLaunchDetails> launchDetails() override;
    QCoro::Task<> cancel(int id) override;

    // The Notify `actions` of a category set up by `initialize`: key, title, key, title, …
    QStringList actionsOf(const QString &categoryId) const { return _actions.value(categoryId); }

private:
    QCoro::Task<std::optional<bool>> serverAnswers();

    QDBusConnection _bus;
    QHash<QString, QStringList> _actions;
};

} // namespace lumivanta
