#pragma once
// A session bus of a test's own (a dbus-daemon that activates nothing) and D-Bus objects that a
// test answers by hand.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace lumivanta::test {

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isRunning() const { return !_address.isEmpty(); }
    // A new connection to the bus, closed with the bus.
    QDBusConnection connect();

private:
    QTemporaryDir _dir;
    QProcess _daemon;
    QString _address;
    QStringList _connections;
};

// Owns a service name on the bus and answers calls on one object path with handlers.
class FakeDBusService final : public QDBusVirtualObject
{
public:
    // The reply to a call; build it with `call.createReply(...)` or `call.createErrorReply(...)`.
    using Handler = std::function<QDBusMessage(const QDBusMessage &call)>;

    FakeDBusService(PrivateBus &bus, const QString &service, const QString &path);

    void on(const QString &method, Handler handler) { _handlers.insert(method, std::move(handler)); }
    // The members called, in order.
    QStringList calls;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QHash<QString, Handler> _handlers;
};

} // namespace lumivanta::test
