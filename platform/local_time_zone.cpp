#include "platform/local_time_zone.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QtGlobal>
#include <ctime>

namespace lumivanta {

namespace {
constexpr char systemZoneFile[] = "/etc/localtime";
constexpr char pinnedZone[] = ":/etc/localtime";

// What identifies the system zone: the link's target, or the file's time and size.
QString zoneSignature()
{
    const QFileInfo file(QString::fromLatin1(systemZoneFile));
    if (file.isSymLink())
        return file.symLinkTarget();
    return QStringLiteral("%1/%2").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size());
}
} // namespace

bool pinLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(systemZoneFile)))
        return false;
    qputenv("TZ", pinnedZone);
    tzset();
    return true;
}

void followLocalTimeZoneChanges(QObject *owner)
{
    if (qgetenv("TZ") != pinnedZone)
        return;
    auto *watcher = new QFileSystemWatcher(QStringList{QStringLiteral("/etc")}, owner);
    auto signature = std::make_shared<QString>(zoneSignature());
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher, [signature] {
        const QString now = zoneSignature();
        if (now == *signature)
            return;
        *signature = now;
        // The C library reads the file again only when TZ differs from what it last saw.
        qputenv("TZ", "UTC0");
        tzset();
        qputenv("TZ", pinnedZone);
        tzset();
    });
}

} // namespace lumivanta
