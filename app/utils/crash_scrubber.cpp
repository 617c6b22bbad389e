/*
 * Removes sensitive entries by key and rewrites sensitive passages inside texts.
 * filterSensitiveData() works on its own copy of the event and returns it, or returns none to drop
 * the report. For breadcrumb data the key check runs first; surviving strings are then scrubbed
 * and nested maps go through the same filter again. Word lists and patterns are function-local
 * statics, built at first use and shared by later calls.
 */
#include "app/utils/crash_scrubber.h"

#include "core/errors.h"

#include <QStringList>

namespace lumivanta {

namespace {
const QStringList &wordsOf(SensitiveWords words)
{
    static const QStringList context = {
        QStringLiteral("device_id"), QStringLiteral("email"),   QStringLiteral("username"),
        QStringLiteral("password"),  QStringLiteral("token"),   QStringLiteral("api_key"),
        QStringLiteral("secret"),    QStringLiteral("hostname"), QStringLiteral("ip"),
        QStringLiteral("mac_address"), QStringLiteral("user_id"), QStringLiteral("session_id"),
    };
    static const QStringList event = {
        QStringLiteral("user_id"),  QStringLiteral("email"), QStringLiteral("device_id"), QStringLiteral("hostname"),
        QStringLiteral("username"), QStringLiteral("ip"),    QStringLiteral("session_id"),
    };
    return words == SensitiveWords::context ? context : event;
}

const QRegularExpression &emailPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("[A-Za-z0-9_.\\-]+@(?:[A-Za-z0-9_\\-]+\\.)+[A-Za-z0-9_\\-]{2,4}"));
    return pattern;
}

void addLiteralFolder(std::vector<QRegularExpression> &out, const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset variable gives an empty string, and an empty pattern would match at every position
    // of a text. The limit also excludes bare roots such as "/" or "C:\". Escaping keeps
    // backslashes and dots in the folder literal.
    if (value.size() > 3)
        out.emplace_back(QRegularExpression::escape(value), QRegularExpression::CaseInsensitiveOption);
}
} // namespace

bool isSensitiveKey(const QString &key, SensitiveWords words)
{
    // The word may stand anywhere in the key: "UserEmail" becomes "useremail", which contains
    // "email". The words themselves must therefore be lower case.
    const QString lower = key.toLower();
    for (const QString &word : wordsOf(words))
        if (lower.contains(word))
            return true;
    return false;
}

const std::vector<QRegularExpression> &_profilePaths()
{
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> out;
        addLiteralFolder(out, "USERPROFILE");
        addLiteralFolder(out, "HOME");
        // The match ends before the next separator, so the rest of the path stays readable:
        // "C:\Users\someone\app.log" becomes "~\app.log".
        out.emplace_back(QStringLiteral("[A-Z]:[\\\\/]Users[\\\\/][^\\\\/]+"), QRegularExpression::CaseInsensitiveOption);
        out.emplace_back(QStringLiteral("/(?:Users|home)/[^/]+"));
        return out;
    }();
    return patterns;
}

QString _scrubContent(const QString &text)
{
    if (text.isNull())
        return text;
    QString out = text;
    // The cheap character test spares texts without an "@" the regular expression.
    if (out.contains(QLatin1Char('@')))
        out.replace(emailPattern(), QStringLiteral("[EMAIL]"));
    for (const QRegularExpression &pattern : _profilePaths())
        out.replace(pattern, QStringLiteral("~"));
    return out;
}

QVariantMap _filterSensitiveMap(const std::optional<QVariantMap> &map)
{
    QVariantMap out;
    if (!map)
        return out;
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        if (isSensitiveKey(it.key(), SensitiveWords::event))
            continue;
        const QVariant &value = it.value();
        if (value.typeId() == QMetaType::QString)
            out.insert(it.key(), _scrubContent(value.toString()));
        else if (value.typeId() == QMetaType::QVariantMap)
            out.insert(it.key(), _filterSensitiveMap(value.toMap()));
        else
            out.insert(it.key(), value);
    }
    return out;
}

std::optional<CrashEvent> filterSensitiveData(CrashEvent event)
{
    // One matching exception drops the whole event, and this runs before any scrubbing is done.
    for (const CrashException &e : event.exceptions)
        if (e.value.contains(QLatin1String(kLayoutOverflowPhrase)))
            return std::nullopt;

    // The whole map is replaced, so no earlier user field survives.
    event.user = QVariantMap{{QStringLiteral("id"), QStringLiteral("anonym")}};

    // erase() invalidates the current iterator and returns the following one, so the loop advances
    // in exactly one of the two branches.
    for (auto it = event.tags.begin(); it != event.tags.end();)
        it = isSensitiveKey(it.key(), SensitiveWords::event) ? event.tags.erase(it) : std::next(it);

    for (CrashBreadcrumb &b : event.breadcrumbs) {
        b.message = _scrubContent(b.message);
        if (b.data)
            b.data = _filterSensitiveMap(b.data);
    }

    if (auto device = event.contexts.find(QStringLiteral("device")); device != event.contexts.end()) {
        device->insert(QStringLiteral("name"), QStringLiteral("Desktop App"));
        device->insert(QStringLiteral("model"), QStringLiteral("Desktop"));
        device->insert(QStringLiteral("manufacturer"), QStringLiteral(""));
    }

    // The event's own texts can name the user's files as well as any log line can.
    if (event.message)
        event.message = _scrubContent(*event.message);
    for (CrashException &e : event.exceptions) {
        e.value = _scrubContent(e.value);
        e.stack = _scrubContent(e.stack);
    }
    return event;
}

} // namespace lumivanta
