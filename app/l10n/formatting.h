#pragma once
// Plurals, times of day and weekday names in the conventions of a language ("en" or "de").
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace lumivanta {

enum class PluralCategory { one, other };

// English and German: "one" exactly for 1, "other" for every other count, 0 included.
PluralCategory pluralCategory(const QString &localeName, qint64 n);

// The form of `one` or `other` that n takes, with every "{n}" replaced by n.
QString plural(const QString &localeName, qint64 n, const QString &one, const QString &other);

// Hours and minutes on the 24-hour clock, "HH:mm" ("09:05").
QString formatTimeOfDay(const QString &localeName, const QTime &time);
QString formatTimeOfDay(const QString &localeName, const QDateTime &time);

// The language's short weekday name: "Mon" / "Mo.". Weekday 1 is Monday, 7 Sunday.
QString shortWeekdayName(const QString &localeName, int weekday);
QString shortWeekdayName(const QString &localeName, const QDate &date);

} // namespace lumivanta
