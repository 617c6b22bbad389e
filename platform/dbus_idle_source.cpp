/*
 * Asks the desktop session for the user's idle time over D-Bus. probe picks one service and fixes
 * it for the object's lifetime; idleSeconds then queries that service without blocking the event
 * loop and brings both answers to whole seconds. A failed query throws AppError.
 */
#include "platform/dbus_idle_source.h"

#include "core/errors.h"

#include <QCoroDBus>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace lumivanta {

namespace {
const QString kMutter = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
// A query that takes longer than this is a failed measurement, not a stalled poll.
constexpr int kQueryTimeoutMs = 1000;
} // namespace

std::unique_ptr<DBusIdleSource> DBusIdleSource::probe(const QDBusConnection &bus, QString *reason)
{
    if (!bus.isConnected()) {
        *reason = QStringLiteral("no session bus");
        return nullptr;
    }
    QDBusConnectionInterface *names = bus.interface();
    // Mutter is tried first and wins when both names have an owner. The reason is written only
    // when null is returned, so callers must pass a valid pointer.
    if (names->isServiceRegistered(kMutter))
        return std::unique_ptr<DBusIdleSource>(new DBusIdleSource(bus, Service::mutterIdleMonitor));
    if (names->isServiceRegistered(kScreenSaver))
        return std::unique_ptr<DBusIdleSource>(new DBusIdleSource(bus, Service::screenSaver));
    *reason = QStringLiteral("no idle query on the session bus");
    return nullptr;
}

QString DBusIdleSource::name() const
{
    return _service == Service::mutterIdleMonitor ? kMutter : kScreenSaver;
}

QCoro::Task<std::optional<int>> DBusIdleSource::idleSeconds()
{
    const bool mutter = _service == Service::mutterIdleMonitor;
    const QDBusMessage call = mutter
        ? QDBusMessage::createMethodCall(kMutter, QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), kMutter,
                                         QStringLiteral("GetIdletime"))
        : QDBusMessage::createMethodCall(kScreenSaver, QStringLiteral("/org/freedesktop/ScreenSaver"), kScreenSaver,
                                         QStringLiteral("GetSessionIdleTime"));
    const QDBusPendingCall pending = _bus.asyncCall(call, kQueryTimeoutMs);
    const QDBusMessage reply = co_await pending;
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw AppError(reply.errorName() + QStringLiteral(": ") + reply.errorMessage());

    // Mutter answers milliseconds (t), the screen saver seconds (u); both are truncated.
    const QVariant value = reply.arguments().value(0);
    // The type is checked before converting because QVariant turns a missing or unsuitable value
    // into 0, which would pass for a user who is active right now.
    const QMetaType expected = mutter ? QMetaType::fromType<qulonglong>() : QMetaType::fromType<uint>();
    if (value.metaType() != expected)
        throw AppError(QStringLiteral("unexpected idle time reply (%1)").arg(reply.signature()));
    // Integer division drops the fraction: 1999 ms counts as 1 second.
    if (mutter)
        co_return static_cast<int>(value.toULongLong() / 1000);
    co_return static_cast<int>(value.toUInt());
}

} // namespace lumivanta
