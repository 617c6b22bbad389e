#include "platform/idle_source.h"

#include "core/log.h"
#include "platform/dbus_idle_source.h"
#include "platform/x11_idle_source.h"

namespace lumivanta {

std::unique_ptr<IdleSource> createIdleSource()
{
    QString reason;
    std::unique_ptr<IdleSource> source = X11IdleSource::fromApplication(&reason);
    if (!source) {
        logError(QStringLiteral("idle"), QStringLiteral("idle detection unavailable"), reason);
        QString busReason;
        source = DBusIdleSource::probe(QDBusConnection::sessionBus(), &busReason);
        if (!source)
            source = std::make_unique<NoneIdleSource>(busReason);
    }
    logInfo(QStringLiteral("idle"), QStringLiteral("idle source: ") + source->name());
    return source;
}

} // namespace lumivanta
