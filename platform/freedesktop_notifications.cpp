#include "platform/freedesktop_notifications.h"

namespace lumivanta {

QCoro::Task<std::optional<bool>> FreedesktopNotifications::initialize(NotificationSetup setup)
{
    _actions.clear();
    for (const NotificationCategory &category : setup.categories) {
        QStringList actions;
        for (const NotificationAction &action : category.actions)
            actions << action.id << action.title;
        _actions.insert(category.id, actions);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> FreedesktopNotifications::requestPermissions(NotificationPermissions)
{
    co_return std::nullopt;
}

QCoro::Task<NotificationLaunchDetails> FreedesktopNotifications::launchDetails() { co_return {}; }

// Nothing of this process is shown, so there is nothing to close.
QCoro::Task<> FreedesktopNotifications::cancel(int) { co_return; }

} // namespace lumivanta
