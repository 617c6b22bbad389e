/*
 * Turns a crash event into the nested JSON object that is sent to the service. The public
 * conversion writes the fixed fields first, then adds the optional sections, handing exceptions
 * and breadcrumbs to helpers that build one object each. Stack text is parsed line by line into
 * frames on the way. The functions keep no state between calls beyond the compiled patterns, and
 * leave the event unchanged.
 */
#include "platform/crash_event.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace lumivanta {

namespace {
// The conversion to UTC makes the text end in "Z" whatever zone the input has; without it a local
// time would be written with no offset.
QString rfc3339(const QDateTime &utc) { return utc.toUTC().toString(Qt::ISODateWithMs); }

// One frame of a stack line such as " 3# fn(int) at /src/a.cpp:12" or " 4# fn in /lib/x.so".
QJsonObject frameOf(QString line)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+#\\s*"));
    // Both captures are greedy, so the split falls on the last " at " that still leaves a path and
    // line number. " 3# fn(int) at /src/a.cpp:12" gives function "fn(int)", filename "/src/a.cpp"
    // and lineno 12.
    static const QRegularExpression at(QStringLiteral("^(.*) at (.+):(\\d+)$"));
    static const QRegularExpression in(QStringLiteral("^(.*) in (.+)$"));
    line.remove(number);
    QJsonObject frame;
    if (const auto m = at.match(line); m.hasMatch()) {
        frame.insert(QStringLiteral("function"), m.captured(1));
        frame.insert(QStringLiteral("filename"), m.captured(2));
        frame.insert(QStringLiteral("lineno"), m.captured(3).toInt());
    } else if (const auto m2 = in.match(line); m2.hasMatch()) {
        // Tried only after the source form failed: a frame without a source line names its binary
        // instead, so "fn in /lib/x.so" gives function "fn" and package "/lib/x.so".
        frame.insert(QStringLiteral("function"), m2.captured(1));
        frame.insert(QStringLiteral("package"), m2.captured(2));
    } else {
        // A line in neither form is kept whole as the function name, so no frame is lost from the
        // trace.
        frame.insert(QStringLiteral("function"), line.trimmed());
    }
    return frame;
}

QJsonObject exceptionJson(const CrashException &e)
{
    QJsonObject out{{QStringLiteral("type"), e.type}, {QStringLiteral("value"), e.value}};
    QJsonArray frames;
    const QStringList lines = e.stack.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) // the service wants the outermost frame first
        if (!it->trimmed().isEmpty())
            frames.append(frameOf(*it));
    // An empty or blank stack leaves the key out rather than sending an empty frame list.
    if (!frames.isEmpty())
        out.insert(QStringLiteral("stacktrace"), QJsonObject{{QStringLiteral("frames"), frames}});
    return out;
}

QJsonObject breadcrumbJson(const CrashBreadcrumb &b)
{
    QJsonObject out{{QStringLiteral("timestamp"), rfc3339(b.timestamp)},
                    {QStringLiteral("type"), QStringLiteral("default")},
                    {QStringLiteral("message"), b.message},
                    {QStringLiteral("category"), b.category},
                    {QStringLiteral("level"), b.level}};
    // Presence decides, not content: a map that is set but empty is still written, as an empty
    // object.
    if (b.data)
        out.insert(QStringLiteral("data"), QJsonObject::fromVariantMap(*b.data));
    return out;
}
} // namespace

QJsonObject toJson(const CrashEvent &event)
{
    QJsonObject out{{QStringLiteral("event_id"), event.eventId},
                    {QStringLiteral("timestamp"), rfc3339(event.timestamp)},
                    {QStringLiteral("platform"), QStringLiteral("native")},
                    {QStringLiteral("level"), event.level},
                    {QStringLiteral("environment"), event.environment},
                    {QStringLiteral("release"), event.release}};
    if (event.message)
        out.insert(QStringLiteral("message"), QJsonObject{{QStringLiteral("formatted"), *event.message}});
    // Containers count as absent when empty, unlike the optional fields, which are written
    // whenever they are set.
    if (!event.exceptions.empty()) {
        QJsonArray values;
        for (const CrashException &e : event.exceptions)
            values.append(exceptionJson(e));
        out.insert(QStringLiteral("exception"), QJsonObject{{QStringLiteral("values"), values}});
    }
    if (event.user)
        out.insert(QStringLiteral("user"), QJsonObject::fromVariantMap(*event.user));
    if (!event.tags.isEmpty()) {
        QJsonObject tags;
        for (auto it = event.tags.cbegin(); it != event.tags.cend(); ++it)
            tags.insert(it.key(), it.value());
        out.insert(QStringLiteral("tags"), tags);
    }
    if (!event.extra.isEmpty())
        out.insert(QStringLiteral("extra"), QJsonObject::fromVariantMap(event.extra));
    if (!event.contexts.isEmpty()) {
        QJsonObject contexts;
        // Each context keeps its own object under its name, so equal keys in two contexts do not
        // collide.
        for (auto it = event.contexts.cbegin(); it != event.contexts.cend(); ++it)
            contexts.insert(it.key(), QJsonObject::fromVariantMap(it.value()));
        out.insert(QStringLiteral("contexts"), contexts);
    }
    if (!event.breadcrumbs.empty()) {
        QJsonArray values;
        for (const CrashBreadcrumb &b : event.breadcrumbs)
            values.append(breadcrumbJson(b));
        out.insert(QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), values}});
    }
    return out;
}

} // namespace lumivanta
