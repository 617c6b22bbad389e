/*
 * Describes each table once, in its constructor, and everything else follows from that: the CREATE
 * and ALTER statements, the reading of rows and the writing of companions. Each COLUMN line calls
 * Table::add, which appends a description and its matching accessor at the same index. SQL type,
 * nullability and the CHECK of booleans come from the C++ field type, so only name, default and
 * key option are stated here. Changing a line affects newly created tables; existing files also
 * need a step in migrateSchema.
 */
#include "app/models/tables.h"

// The row record's and the companion's field of the same name, then the column and its options.
#define COLUMN(field, ...) add<&Row::field, &Companion::field>(#field, __VA_ARGS__)
// Leaves the companion member at nullptr, so the column can be read but has nothing to write.
#define ROW_ONLY_COLUMN(field, ...) add<&Row::field>(#field, __VA_ARGS__)

namespace lumivanta {

// The macros expand to the names Row and Companion, which is why each constructor declares these
// aliases before its first column.
FocusSessionsTable::FocusSessionsTable() : Table(QStringLiteral("focus_sessions"), QStringLiteral("id"))
{
    using Row = FocusSession;
    using Companion = FocusSessionsCompanion;
    // Left out of an insert, the id is chosen by SQLite, and AUTOINCREMENT keeps it from reusing
    // the id of a deleted row.
    COLUMN(id, "id", autoIncrementKey);
    COLUMN(startTime, "start_time");
    COLUMN(endTime, "end_time");
    // This column and start_time are the two an insert must supply; the others are nullable, have
    // a default or are numbered by SQLite.
    COLUMN(plannedDurationSeconds, "planned_duration_seconds");
    COLUMN(actualDurationSeconds, "actual_duration_seconds");
    COLUMN(wasCompleted, "was_completed", defaultsTo("0"));
    COLUMN(wasSkipped, "was_skipped", defaultsTo("0"));
    COLUMN(wasInterrupted, "was_interrupted", defaultsTo("0"));
    COLUMN(snoozeCount, "snooze_count", defaultsTo("0"));
    // The default also fills the rows that exist when an upgrade adds the column.
    COLUMN(skipBreakCount, "skip_break_count", defaultsTo("0"));
    COLUMN(pointsEarned, "points_earned", defaultsTo("0"));
    COLUMN(notes, "notes");
    COLUMN(tags, "tags");
}

BreakSessionsTable::BreakSessionsTable() : Table(QStringLiteral("break_sessions"), QStringLiteral("id"))
{
    using Row = BreakSession;
    using Companion = BreakSessionsCompanion;
    COLUMN(id, "id", autoIncrementKey);
    // Nullable, so a break can be stored without a focus session. No foreign key is declared, so
    // the schema does not check that the id exists.
    COLUMN(focusSessionId, "focus_session_id");
    COLUMN(startTime, "start_time");
    COLUMN(endTime, "end_time");
    COLUMN(plannedDurationSeconds, "planned_duration_seconds");
    COLUMN(actualDurationSeconds, "actual_duration_seconds");
    COLUMN(wasCompleted, "was_completed", defaultsTo("0"));
    COLUMN(wasSkipped, "was_skipped", defaultsTo("0"));
    COLUMN(isLongBreak, "is_long_break", defaultsTo("0"));
    COLUMN(snoozeCount, "snooze_count", defaultsTo("0"));
    // The inner single quotes belong to the SQL literal.
    COLUMN(breakType, "break_type", defaultsTo("'short'"));
    COLUMN(healthyActivity, "healthy_activity");
    COLUMN(notes, "notes");
}

DailySummariesTable::DailySummariesTable() : Table(QStringLiteral("daily_summaries"), QStringLiteral("date"))
{
    using Row = DailySummary;
    using Companion = DailySummariesCompanion;
    // Key and only required column. It is stored to the second, so an upsert finds the existing
    // row only when given the same instant; a time one second later makes a second row.
    COLUMN(date, "date");
    COLUMN(totalFocusTimeSeconds, "total_focus_time_seconds", defaultsTo("0"));
    COLUMN(totalBreakTimeSeconds, "total_break_time_seconds", defaultsTo("0"));
    COLUMN(focusSessionsCompleted, "focus_sessions_completed", defaultsTo("0"));
    COLUMN(focusSessionsSkipped, "focus_sessions_skipped", defaultsTo("0"));
    COLUMN(focusSessionsInterrupted, "focus_sessions_interrupted", defaultsTo("0"));
    COLUMN(breakSessionsCompleted, "break_sessions_completed", defaultsTo("0"));
    COLUMN(breakSessionsSkipped, "break_sessions_skipped", defaultsTo("0"));
    COLUMN(naturalBreaksCount, "natural_breaks_count", defaultsTo("0"));
    COLUMN(totalPointsEarned, "total_points_earned", defaultsTo("0"));
    // Without a default, the two scores stay NULL until one is written.
    COLUMN(productivityScore, "productivity_score");
    COLUMN(healthComplianceScore, "health_compliance_score");
    // rowid is not among the described columns, so createStatement does not mention it. When the
    // companion has one, values() appends it last, after the columns.
    setRowid(&Companion::rowid);
}

ProductivityGoalsTable::ProductivityGoalsTable() : Table(QStringLiteral("productivity_goals"), QStringLiteral("id"))
{
    using Row = ProductivityGoal;
    // With no companion, values() is always empty and checkInsert throws at the first required
    // column, which is date.
    ROW_ONLY_COLUMN(id, "id", autoIncrementKey);
    ROW_ONLY_COLUMN(date, "date");
    ROW_ONLY_COLUMN(dailyFocusTargetSeconds, "daily_focus_target_seconds");
    ROW_ONLY_COLUMN(dailySessionTarget, "daily_session_target");
    ROW_ONLY_COLUMN(isActive, "is_active", defaultsTo("1"));
}

RemindersTable::RemindersTable() : Table(QStringLiteral("reminders"), QStringLiteral("id"))
{
    using Row = Reminder;
    using Companion = RemindersCompanion;
    // No autoIncrementKey here: the text id has to come with every insert, as do the interval, the
    // icon name and the color.
    COLUMN(id, "id");
    COLUMN(enabled, "enabled", defaultsTo("0"));
    COLUMN(intervalMinutes, "interval_minutes");
    COLUMN(accumulatedSeconds, "accumulated_seconds", defaultsTo("0"));
    COLUMN(iconName, "icon_name");
    COLUMN(colorValue, "color_value");
    COLUMN(lastTriggeredAt, "last_triggered_at");
    // The columns from here on are the ones the upgrade from version 5 adds, so their names must
    // match the list in upgrade().
    COLUMN(title, "title");
    COLUMN(message, "message");
    COLUMN(tone, "tone", defaultsTo("'tide'"));
    COLUMN(hidden, "hidden", defaultsTo("0"));
    COLUMN(activeFromMinute, "active_from_minute");
    COLUMN(activeUntilMinute, "active_until_minute");
    setRowid(&Companion::rowid);
}

ReminderCompletionsTable::ReminderCompletionsTable()
    : Table(QStringLiteral("reminder_completions"), QStringLiteral("id"))
{
    using Row = ReminderCompletion;
    using Companion = ReminderCompletionsCompanion;
    COLUMN(id, "id", autoIncrementKey);
    // Plain text without a foreign key, so the schema neither blocks nor cascades the removal of a
    // reminder that has completions.
    COLUMN(reminderId, "reminder_id");
    COLUMN(completedAt, "completed_at");
}

OnHoldsTable::OnHoldsTable() : Table(QStringLiteral("on_holds"), QStringLiteral("id"))
{
    using Row = OnHold;
    using Companion = OnHoldsCompanion;
    COLUMN(id, "id", autoIncrementKey);
    COLUMN(startTime, "start_time");
    COLUMN(plannedUntil, "planned_until");
    // The only nullable column, so a hold can be inserted before its end is known.
    COLUMN(endedAt, "ended_at");
}

} // namespace lumivanta
