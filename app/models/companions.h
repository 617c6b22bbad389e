/*
 * Describes rows to be written, with a separate record type for each table. In a Value around an
 * optional there are three states: absent, present but null, and present with a value; a plain
 * Value has no null state. The insert functions start from a record with nothing set and fill in
 * their arguments, while an update can start from an empty record and set just the columns to
 * change. The records hold data only and check no ranges or relations between columns.
 */
#pragma once
// Companion records: one absent-or-present value per column, for inserts and partial updates.
// `insert` takes the values an insert needs; every other column stays absent unless set.
#include "app/models/value.h"

namespace lumivanta {

struct FocusSessionsCompanion
{
    Value<std::int64_t> id;
    Value<QDateTime> startTime;
    // Absent says nothing about the column, whereas a present nullopt states that there is no end
    // time; keep the two apart when building an update.
    Value<std::optional<QDateTime>> endTime;
    Value<std::int64_t> plannedDurationSeconds;
    Value<std::optional<std::int64_t>> actualDurationSeconds;
    Value<bool> wasCompleted;
    Value<bool> wasSkipped;
    Value<bool> wasInterrupted;
    Value<std::int64_t> snoozeCount;
    Value<std::int64_t> skipBreakCount;
    Value<std::int64_t> pointsEarned;
    Value<std::optional<QString>> notes;
    Value<std::optional<QString>> tags;

    // For a 25-minute session pass 1500, as the duration is in seconds. The id, the flags and the
    // counters stay absent.
    static FocusSessionsCompanion insert(QDateTime startTime, std::int64_t plannedDurationSeconds)
    {
        FocusSessionsCompanion c;
        c.startTime = std::move(startTime);
        c.plannedDurationSeconds = plannedDurationSeconds;
        return c;
    }
    // Compares column by column, so a column that is absent in one record and set in the other
    // makes them differ.
    bool operator==(const FocusSessionsCompanion &) const = default;
};

struct BreakSessionsCompanion
{
    Value<std::int64_t> id;
    // Nullable, so a break can be recorded without a focus session; insert leaves it absent rather
    // than null.
    Value<std::optional<std::int64_t>> focusSessionId;
    Value<QDateTime> startTime;
    Value<std::optional<QDateTime>> endTime;
    Value<std::int64_t> plannedDurationSeconds;
    Value<std::optional<std::int64_t>> actualDurationSeconds;
    Value<bool> wasCompleted;
    Value<bool> wasSkipped;
    Value<bool> isLongBreak;
    Value<std::int64_t> snoozeCount;
    Value<QString> breakType;
    Value<std::optional<QString>> healthyActivity;
    Value<std::optional<QString>> notes;

    // Takes no focus session or break type; a caller that knows them sets them on the returned
    // record.
    static BreakSessionsCompanion insert(QDateTime startTime, std::int64_t plannedDurationSeconds)
    {
        BreakSessionsCompanion c;
        c.startTime = std::move(startTime);
        c.plannedDurationSeconds = plannedDurationSeconds;
        return c;
    }
    bool operator==(const BreakSessionsCompanion &) const = default;
};

// Keyed to a date rather than given an id of its own. Totals are in seconds, and the two scores
// are nullable, so a missing score can be told from a score of 0.
struct DailySummariesCompanion
{
    Value<QDateTime> date;
    Value<std::int64_t> totalFocusTimeSeconds;
    Value<std::int64_t> totalBreakTimeSeconds;
    Value<std::int64_t> focusSessionsCompleted;
    Value<std::int64_t> focusSessionsSkipped;
    Value<std::int64_t> focusSessionsInterrupted;
    Value<std::int64_t> breakSessionsCompleted;
    Value<std::int64_t> breakSessionsSkipped;
    Value<std::int64_t> naturalBreaksCount;
    Value<std::int64_t> totalPointsEarned;
    Value<std::optional<double>> productivityScore;
    Value<std::optional<double>> healthComplianceScore;
    Value<std::int64_t> rowid;

    // Only the date is set. The counters are absent, not 0, so a caller that wants to write zeros
    // must set them.
    static DailySummariesCompanion insert(QDateTime date)
    {
        DailySummariesCompanion c;
        c.date = std::move(date);
        return c;
    }
    bool operator==(const DailySummariesCompanion &) const = default;
};

// The id here is text supplied by the caller, unlike the integer ids of the session records.
struct RemindersCompanion
{
    Value<QString> id;
    Value<bool> enabled;
    Value<std::int64_t> intervalMinutes;
    Value<std::int64_t> accumulatedSeconds;
    Value<QString> iconName;
    Value<std::int64_t> colorValue;
    Value<std::optional<QDateTime>> lastTriggeredAt;
    Value<std::optional<QString>> title;
    Value<std::optional<QString>> message;
    Value<QString> tone;
    Value<bool> hidden;
    // Both limits are nullable and independent: a record can carry one without the other, and
    // their order is not checked.
    Value<std::optional<std::int64_t>> activeFromMinute;
    Value<std::optional<std::int64_t>> activeUntilMinute;
    Value<std::int64_t> rowid;

    // The id and iconName are both strings, so the compiler will not notice if they are swapped;
    // keep the argument order.
    static RemindersCompanion insert(QString id, std::int64_t intervalMinutes, QString iconName, std::int64_t colorValue)
    {
        RemindersCompanion c;
        c.id = std::move(id);
        c.intervalMinutes = intervalMinutes;
        c.iconName = std::move(iconName);
        c.colorValue = colorValue;
        return c;
    }
    bool operator==(const RemindersCompanion &) const = default;
};

// One record per completion, tied to its reminder by the same text type that RemindersCompanion
// uses for its id.
struct ReminderCompletionsCompanion
{
    Value<std::int64_t> id;
    Value<QString> reminderId;
    Value<QDateTime> completedAt;

    // Both arguments are taken by value and moved, so a caller passing temporaries pays for no
    // extra copy.
    static ReminderCompletionsCompanion insert(QString reminderId, QDateTime completedAt)
    {
        ReminderCompletionsCompanion c;
        c.reminderId = std::move(reminderId);
        c.completedAt = std::move(completedAt);
        return c;
    }
    bool operator==(const ReminderCompletionsCompanion &) const = default;
};

struct OnHoldsCompanion
{
    Value<std::int64_t> id;
    Value<QDateTime> startTime;
    Value<QDateTime> plannedUntil;
    // Nullable, unlike plannedUntil: a hold has a planned end from the beginning, but its actual
    // end may not be known.
    Value<std::optional<QDateTime>> endedAt;

    // Start comes first, then the planned end; both have the same type, so a swap would compile.
    // endedAt stays absent until a caller sets it.
    static OnHoldsCompanion insert(QDateTime startTime, QDateTime plannedUntil)
    {
        OnHoldsCompanion c;
        c.startTime = std::move(startTime);
        c.plannedUntil = std::move(plannedUntil);
        return c;
    }
    bool operator==(const OnHoldsCompanion &) const = default;
};

} // namespace lumivanta
