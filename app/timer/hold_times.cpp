/*
 * Picks the end of a "rest of the day" hold and writes a hold's end as text, both relative to a
 * given moment.
 */
#include "app/timer/hold_times.h"

#include "app/l10n/formatting.h"
#include "app/settings/settings_service.h"
#include "core/clock.h"

namespace lumivanta {

QDateTime restOfDayEnd(const QDateTime &now, const SettingsService &settings)
{
    if (const std::optional<QDateTime> end = settings.workingHours().endOfToday(now))
        return *end;
    // Midnight belongs to the next date, so a hold set on Monday at 22:10 ends on Tuesday at
    // 00:00, and formatHoldUntil puts the weekday before it.
    return QDateTime(now.date().addDays(1), QTime(0, 0));
}

QString formatHoldUntil(const QDateTime &moment, const QString &languageCode, const QDateTime &now)
{
    const QString time = formatTimeOfDay(languageCode, moment);
    if (moment.date() == now.date())
        return time;
    return shortWeekdayName(languageCode, moment.date()) + QLatin1Char(' ') + time;
}

QString formatHoldUntil(const QDateTime &moment, const QString &languageCode)
{
    return formatHoldUntil(moment, languageCode, clock().now());
}

} // namespace lumivanta
