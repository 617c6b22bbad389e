/*
 * Picks plural forms and writes times and weekday names; the overloads for a date or date-time
 * reduce it to a time or weekday number and call the other one.
 */
#include "app/l10n/formatting.h"

#include <QLocale>

namespace lumivanta {

PluralCategory pluralCategory(const QString &, qint64 n)
{
    // Both supported languages share the rule; no other language exists.
    return n == 1 ? PluralCategory::one : PluralCategory::other;
}

QString plural(const QString &localeName, qint64 n, const QString &one, const QString &other)
{
    // With n = 1 and one = "{n} break" the result is "1 break"; 0 and -1 take `other`.
    QString form = pluralCategory(localeName, n) == PluralCategory::one ? one : other;
    return form.replace(QLatin1String("{n}"), QString::number(n));
}

QString formatTimeOfDay(const QString &localeName, const QTime &time)
{
    return QLocale(localeName).toString(time, QStringLiteral("HH:mm"));
}

QString formatTimeOfDay(const QString &localeName, const QDateTime &time)
{
    return formatTimeOfDay(localeName, time.time());
}

QString shortWeekdayName(const QString &localeName, int weekday)
{
    // A number outside 1 to 7, such as the 0 an invalid date reports, gives an empty name.
    return QLocale(localeName).dayName(weekday, QLocale::ShortFormat);
}

QString shortWeekdayName(const QString &localeName, const QDate &date)
{
    return shortWeekdayName(localeName, date.dayOfWeek());
}

} // namespace lumivanta
