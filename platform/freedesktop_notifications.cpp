/*
 * Turns notification categories into flat action lists and finds out whether a notification server
 * is there. The set-up and the permission request share one bus query, so both give the same kind
 * of answer; the launch details are empty and cancelling does nothing.
 */
#include "platform/freedesktop_notifications.h"

#include <QCoroDBus>
#include <QDBusMessage>

namespace lumivanta {

namespace {
// Longer than a server needs to answer, short enough not to stall the start-up.
constexpr int kCallTimeoutMs = 2000;
} // namespace

FreedesktopNotifications::FreedesktopNotifications(const QDBusConnection &bus) : _bus(bus) {}

QCoro::Task<std::optional<bool>> FreedesktopNotifications::initialize(NotificationSetup setup)
{
    // A repeated set-up replaces the earlier categories instead of adding to them.
    _actions.clear();
    for (const NotificationCategory &category : setup.categories) {
        QStringList actions;
        for (const NotificationAction &action : category.actions)
            actions << action.id << action.title;
        // Actions (a, Open) and (b, Later) are stored as a, Open, b, Later. Of two categories with
        // the same id, the later one wins.
        _actions.insert(category.id, actions);
    }
    co_return co_await serverAnswers();
}

QCoro::Task<std::optional<bool>> FreedesktopNotifications::requestPermissions(NotificationPermissions)
{
    co_return co_await serverAnswers();
}

QCoro::Task<NotificationLaunchDetails> FreedesktopNotifications::launchDetails() { co_return {}; }

QCoro::Task<> FreedesktopNotifications::cancel(int) { co_return; }

QCoro::Task<std::optional<bool>> FreedesktopNotifications::serverAnswers()
{
    if (!_bus.isConnected())
        co_return std::nullopt;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetServerInformation"));
    const QDBusPendingCall pending = _bus.asyncCall(call, kCallTimeoutMs);
    const QDBusMessage reply = co_await pending;
    // An error reply or a timeout gives false, not an exception; none is kept for a missing bus
    // connection.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace lumivanta
