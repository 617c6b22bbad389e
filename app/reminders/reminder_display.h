#pragma once
// How a reminder row is shown: its texts with the built-in and generic fallbacks, its glyph and
// tone, and whether its daily window contains a moment.
#include "app/l10n/app_localizations.h"
#include "app/models/records.h"
#include "app/reminders/reminder_tone.h"

#include <QDateTime>
#include <QString>

namespace lumivanta {

struct ReminderDisplay
{
    // The stored title when not blank, else the built-in title, else "Reminder".
    static QString displayTitle(const Reminder &reminder, const AppLocalizations &l10n);
    // The stored message when not blank, else the built-in message, else empty.
    static QString displayMessage(const Reminder &reminder, const AppLocalizations &l10n);
    static QString icon(const Reminder &reminder);
    static ReminderTone reminderTone(const Reminder &reminder);
    static bool isBuiltIn(const Reminder &reminder);
    // Whether the local time of `moment` lies in the daily window; no bound or equal bounds mean
    // all day, and a window whose start is after its end runs across midnight.
    static bool isActiveAt(const Reminder &reminder, const QDateTime &moment);
};

// A minute of the day as "HH:mm", taken modulo a day: 75 gives "01:15", 1440 gives "00:00".
QString formatMinuteOfDay(std::int64_t minute);

} // namespace lumivanta
