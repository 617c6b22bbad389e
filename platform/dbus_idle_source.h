#pragma once
// Idle time from the desktop session over the session bus: GNOME's Mutter idle monitor, else the
// freedesktop screen saver.
#include "platform/idle_source.h"

#include <QDBusConnection>

namespace lumivanta {

class DBusIdleSource final : public IdleSource
{
public:
    // The first service of the two with an owner on the bus; none, with the reason, otherwise.
    static std::unique_ptr<DBusIdleSource> probe(const QDBusConnection &bus, QString *reason);

    QString name() const override;
    QCoro::Task<std::optional<int>> idleSeconds() override;

private:
    enum class Service { mutterIdleMonitor, screenSaver };
    DBusIdleSource(const QDBusConnection &bus, Service service) : _bus(bus), _service(service) {}

    QDBusConnection _bus;
    Service _service;
};

} // namespace lumivanta
