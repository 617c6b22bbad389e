/*
 * Resolves what a reminder row shows and when it applies. Each text goes through nonBlank first,
 * and only a missing or blank one falls back to the built-in lookup by id. The daily window is
 * compared in whole minutes since local midnight.
 */
#include "app/reminders/reminder_display.h"

#include "app/reminders/built_in_reminders.h"
#include "app/reminders/reminder_icons.h"

namespace lumivanta {

namespace {
// Returns the text trimmed, so stored titles and messages are also shown without outer white
// space.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Division rounded down and the non-negative remainder, for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
// C++ remainders take the sign of `a`; adding b lifts them: -1 mod 24 gives 23.
std::int64_t floorMod(std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; }
} // namespace

QString ReminderDisplay::displayTitle(const Reminder &reminder, const AppLocalizations &l10n)
{
    if (std::optional<QString> own = nonBlank(reminder.title))
        return *own;
    return BuiltInReminders::title(reminder.id, l10n).value_or(l10n.reminderFallbackTitle());
}

QString ReminderDisplay::displayMessage(const Reminder &reminder, const AppLocalizations &l10n)
{
    if (std::optional<QString> own = nonBlank(reminder.message))
        return *own;
    return BuiltInReminders::message(reminder.id, l10n).value_or(QString());
}

QString ReminderDisplay::icon(const Reminder &reminder) { return ReminderIcons::of(reminder.iconName); }

ReminderTone ReminderDisplay::reminderTone(const Reminder &reminder) { return ReminderTone::parse(reminder.tone); }

bool ReminderDisplay::isBuiltIn(const Reminder &reminder) { return BuiltInReminders::isBuiltIn(reminder.id); }

bool ReminderDisplay::isActiveAt(const Reminder &reminder, const QDateTime &moment)
{
    if (!reminder.activeFromMinute || !reminder.activeUntilMinute)
        return true;
    const std::int64_t from = *reminder.activeFromMinute;
    const std::int64_t until = *reminder.activeUntilMinute;
    const QTime time = moment.toLocalTime().time();
    // Seconds are dropped, so 17:00:59 still counts as minute 1020.
    const std::int64_t m = time.hour() * 60 + time.minute();
    if (from == until)
        return true;
    // The end is exclusive: with 540 to 1020, 09:00 is inside and 17:00 is outside.
    if (from < until)
        return from <= m && m < until;
    // For 1320 to 360, 23:00 (1380) and 05:00 (300) match, but 12:00 (720) doesn't.
    return m >= from || m < until;
}

QString formatMinuteOfDay(std::int64_t minute)
{
    // Negative minutes wrap to the previous day: -30 gives hour -1, so 23, and minute 30, shown as
    // "23:30".
    const std::int64_t hours = floorMod(floorDiv(minute, 60), 24);
    const std::int64_t minutes = floorMod(minute, 60);
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace lumivanta
