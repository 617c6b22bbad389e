#pragma once
// An error-tracking event as the client builds it, before the before-send hook sees it.
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace lumivanta {

struct CrashBreadcrumb
{
    QDateTime timestamp; // sent as UTC; converted only when an event is built
    QString message;
    QString category;
    QString level; // "info", "warning" or "error"
    std::optional<QVariantMap> data;
};

struct CrashException
{
    QString type;
    QString value;
    QString stack; // one frame per line, innermost first; may be empty
};

struct CrashEvent
{
    QString eventId; // 32 hex digits
    QDateTime timestamp; // UTC
    QString level = QStringLiteral("error");
    QString environment;
    QString release;
    std::optional<QString> message;
    std::vector<CrashException> exceptions;
    std::optional<QVariantMap> user;
    QMap<QString, QString> tags;
    QVariantMap extra;
    QMap<QString, QVariantMap> contexts; // "device", ...
    std::vector<CrashBreadcrumb> breadcrumbs;
};

// The event as the service's JSON payload.
QJsonObject toJson(const CrashEvent &event);

} // namespace lumivanta
