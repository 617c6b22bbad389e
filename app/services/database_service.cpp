/*
 * Writes breaks, counters, holds and reminders through the shared AppDatabase, and at startup
 * settles the rows an earlier run left open. Writes that listeners must learn of are followed by
 * _notifySessionUpdate(), which moves the sessionUpdate cell. The startup repair rests on two
 * snapshots of the time before this run: the stored last-active time and the ids of the rows then
 * open, so saveLastActiveTime() takes the first before overwriting it. Counter, last-active and
 * repair failures end as console lines; in the other methods an exception travels to whoever
 * awaits the task.
 */
#include "app/services/database_service.h"

#include "core/clock.h"
#include "core/console.h"

#include <algorithm>

namespace lumivanta {

namespace {
const QString restoredNote = QStringLiteral("Session restored on app startup - app was closed during session");

// For tables keyed by an integer id. Reminders have text ids and build their own condition.
Where byId(std::int64_t id) { return Where::equals(QStringLiteral("id"), id); }

// Call it from inside a catch block: elsewhere std::current_exception() is null and there is no
// error to describe.
QString currentErrorText() { return errorText(std::current_exception()); }

// The values that close a row left open at the last-active time, `seconds` after its start.
template<typename Companion>
Companion restoredAt(const QDateTime &last, std::int64_t seconds)
{
    // Works for both companion types because they share these four fields. Fields left unset are
    // not written, so the row's other columns keep their values.
    Companion c;
    c.endTime = last;
    c.actualDurationSeconds = seconds;
    c.wasCompleted = false;
    // Replaces whatever notes the row already had.
    c.notes = restoredNote;
    return c;
}

// Deletes each open row of a previous run that started at or after the last-active time or ran
// less than `minimum` seconds before it, and closes the others with the values of `close`. The end
// is held to the span from the row's start to now: a last-active time from a clock that was off,
// or a damaged value, cannot stretch or invert a row.
template<typename T, typename Close>
void repairOpenRows(AppDatabase &db, const T &table, const std::vector<typename T::RowType> &rows,
                    std::int64_t lastMs, std::int64_t nowMs, std::int64_t minimum, const QString &kind, Close close)
{
    for (const typename T::RowType &row : rows) {
        const std::int64_t startMs = row.startTime.toMSecsSinceEpoch();
        // Nothing shows that the app was still active after this row began, so no length can be
        // given to it.
        if (startMs >= lastMs) {
            db.remove(table, byId(row.id));
            consoleLine(QStringLiteral("🗑️ Removed invalid %1 session %2").arg(kind).arg(row.id));
            continue;
        }
        // With a start at 10:00:00, a last-active time of 10:25:30 and now 11:00, the end is
        // 10:25:30 and the length 1530 s. If the clock now reads 10:10, the end is 10:10 and the
        // length 600 s. If now lies before the start, the end equals the start, the length is 0
        // and the row is removed below as too short.
        const std::int64_t endMs = std::max(startMs, std::min(lastMs, nowMs));
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(endMs, Qt::LocalTime);
        const std::int64_t seconds = row.startTime.secsTo(end);
        // The minimum itself is long enough: with 60, a row of 59 s is deleted and one of 60 s is
        // kept.
        if (seconds < minimum) {
            db.remove(table, byId(row.id));
            consoleLine(QStringLiteral("🗑️ Removed short %1 session %2: %3s").arg(kind).arg(row.id).arg(seconds));
            continue;
        }
        db.update(table, close(end, seconds), byId(row.id));
        consoleLine(QStringLiteral("🔧 Restored %1 session %2: %3s").arg(kind).arg(row.id).arg(seconds));
    }
}
} // namespace

// Does not open the database file; that happens at the first statement, so an opening error
// surfaces there and not here.
DatabaseService::DatabaseService(std::unique_ptr<LastActiveStore> lastActive)
    : sessionUpdate(clock().now()), _lastActive(std::move(lastActive))
{
}

void DatabaseService::_notifySessionUpdate() { sessionUpdate.set(clock().now()); }

QCoro::Task<> DatabaseService::completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                                        std::optional<QString> notes)
{
    // Clamped before the write, so a negative length can never lower the sums built from the rows.
    if (actualSeconds < 0) {
        consoleLine(QStringLiteral("⚠️ Warning: Negative duration for break session %1: %2s").arg(id).arg(actualSeconds));
        actualSeconds = 0;
    }
    // One clock reading gives both the end time and the day to recompute. The row must be written
    // first, because the summary is computed from the stored rows.
    const QDateTime now = clock().now();
    co_await _database.completeBreakSession(id, now, actualSeconds, std::move(notes));
    co_await _database.updateDailySummary(now);
    _notifySessionUpdate();
}

QCoro::Task<> DatabaseService::skipBreakSession(std::int64_t actualSeconds, std::int64_t id)
{
    const QDateTime now = clock().now();
    co_await _database.skipBreakSession(id, now, actualSeconds);
    co_await _database.updateDailySummary(now);
}

QCoro::Task<int> DatabaseService::updateBreakSession(std::int64_t id, BreakSessionsCompanion values)
{
    co_return _database.update(_database.breakSessions, values, byId(id));
}

QCoro::Task<> DatabaseService::incrementFocusSessionSnoozeCount(std::int64_t id)
{
    return incrementFocusCounter(id, true);
}

QCoro::Task<> DatabaseService::incrementFocusSessionSkipBreakCount(std::int64_t id)
{
    return incrementFocusCounter(id, false);
}

// Shared body of both counters: reads the row, adds one and writes back that single column. A
// count of 2 becomes 3. An unknown id ends quietly, with no write, notification or console line.
QCoro::Task<> DatabaseService::incrementFocusCounter(std::int64_t id, bool snooze)
{
    try {
        const std::optional<FocusSession> row = co_await _database.getFocusSessionById(id);
        if (!row)
            co_return;
        // Holds just the one counter, so the update cannot overwrite other columns with the values
        // read above.
        FocusSessionsCompanion values;
        const std::int64_t n = (snooze ? row->snoozeCount : row->skipBreakCount) + 1;
        (snooze ? values.snoozeCount : values.skipBreakCount) = n;
        co_await _database.updateFocusSession(id, std::move(values));
        _notifySessionUpdate();
        consoleLine(snooze ? QStringLiteral("📝 Incremented focus session snooze count to %1 for session %2").arg(n).arg(id)
                           : QStringLiteral("📝 Incremented skip break count to %1 for focus session %2").arg(n).arg(id));
    } catch (...) {
        consoleLine((snooze ? QStringLiteral("❌ Error incrementing focus session snooze count: ")
                            : QStringLiteral("❌ Error incrementing skip break count: "))
                    + currentErrorText());
    }
}

QCoro::Task<std::int64_t> DatabaseService::startOnHold(QDateTime start, QDateTime plannedEnd)
{
    const std::int64_t id = _database.insert(_database.onHolds, OnHoldsCompanion::insert(start, plannedEnd));
    _notifySessionUpdate();
    co_return id;
}

QCoro::Task<> DatabaseService::endOnHold(std::int64_t id, QDateTime end)
{
    OnHoldsCompanion values;
    values.endedAt = end;
    _database.update(_database.onHolds, values, byId(id));
    co_return;
}

QCoro::Task<> DatabaseService::deleteOnHold(std::int64_t id)
{
    _database.remove(_database.onHolds, byId(id));
    _notifySessionUpdate();
    co_return;
}

// Reading also tidies up: open holds other than the one returned get an end time. With now 12:00
// and holds planned until 12:30, 12:10 and 11:30, newest first, the first is returned, the second
// is closed at 12:00 and the third at 11:30.
QCoro::Task<std::optional<OnHold>> DatabaseService::getActiveOnHold(QDateTime now)
{
    const std::vector<OnHold> open = _database.select(_database.onHolds, Where{QStringLiteral("\"ended_at\" IS NULL"), {}},
                                                      QStringLiteral("\"start_time\" DESC"));
    std::optional<OnHold> active;
    for (const OnHold &hold : open) {
        // Strictly later: a hold planned to end exactly at `now` is over and is closed below at
        // its planned end.
        if (!active && hold.plannedUntil > now) {
            active = hold;
            continue;
        }
        // The earlier of now and the planned end, so a hold never gets an end in the future or
        // past its plan.
        co_await endOnHold(hold.id, hold.plannedUntil > now ? now : hold.plannedUntil);
    }
    co_return active;
}

// Reads the store afresh, so after a save it gives this run's time; the repair uses
// lastActiveMsBeforeThisRun() instead.
std::optional<QDateTime> DatabaseService::readLastActive()
{
    try {
        const std::optional<std::int64_t> ms = _lastActive->readLastActiveMs();
        if (!ms)
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error getting last active time: ") + currentErrorText());
        return std::nullopt;
    }
}

std::optional<std::int64_t> DatabaseService::lastActiveMsBeforeThisRun()
{
    // An empty outer optional means not read yet; a filled one holding an empty inner optional
    // means read, but nothing was stored. A failed read leaves the outer one empty, so the next
    // call tries again.
    if (!_lastActiveAtStart) {
        try {
            _lastActiveAtStart = _lastActive->readLastActiveMs();
        } catch (...) {
            consoleLine(QStringLiteral("❌ Error getting last active time: ") + currentErrorText());
            return std::nullopt;
        }
    }
    return *_lastActiveAtStart;
}

QCoro::Task<> DatabaseService::saveLastActiveTime()
{
    try {
        // Must come before the write below. Otherwise a save that runs ahead of the cleanup would
        // replace the earlier run's time, and the repair would take this run's time as the moment
        // the app was last active.
        if (!_lastActiveAtStart) {
            try {
                _lastActiveAtStart = _lastActive->readLastActiveMs();
            } catch (...) {
                // Left unset: the repair reads the store itself and reports the failure there.
            }
        }
        _lastActive->writeLastActiveMs(clock().unixMs());
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error saving last active time: ") + currentErrorText());
    }
    co_return;
}

QCoro::Task<std::optional<QDateTime>> DatabaseService::getLastActiveTime() { co_return readLastActive(); }

QCoro::Task<> DatabaseService::cleanupIncompleteSessionsOnStartup()
{
    // Runs without suspending: its inputs are read before anything else of this run can write.
    try {
        const std::optional<std::int64_t> last = lastActiveMsBeforeThisRun();
        // Without that time no end can be worked out, so open rows stay as they are.
        if (!last) {
            consoleLine(QStringLiteral("🧹 No last active time found, skipping cleanup"));
            co_return;
        }
        consoleLine(QStringLiteral("🧹 Cleaning up incomplete sessions. Last active: %1")
                        .arg(QDateTime::fromMSecsSinceEpoch(*last, Qt::LocalTime)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
        // The rows an earlier run left open, by their ids: a row of this run is never taken for
        // one, whatever the clock says about its start.
        const AppDatabase::OpenRows &earlier = _database.rowsOpenBeforeThisRun();
        const Where open{QStringLiteral("\"end_time\" IS NULL"), {}};
        std::vector<FocusSession> focus = _database.select(_database.focusSessions, open);
        // Both tests are needed: the query drops rows that have been closed since the file was
        // opened, and the id set drops rows this run has started.
        std::erase_if(focus, [&](const FocusSession &r) { return !earlier.focus.contains(r.id); });
        std::vector<BreakSession> breaks = _database.select(_database.breakSessions, open);
        std::erase_if(breaks, [&](const BreakSession &r) { return !earlier.breaks.contains(r.id); });
        const std::int64_t lastMs = *last;
        const std::int64_t nowMs = clock().unixMs();

        repairOpenRows(_database, _database.focusSessions, focus, lastMs, nowMs, 60, QStringLiteral("focus"),
                       [](const QDateTime &end, std::int64_t s) {
                           FocusSessionsCompanion c = restoredAt<FocusSessionsCompanion>(end, s);
                           c.wasInterrupted = true;
                           // Whole minutes only: 150 s is 2 minutes and earns 20 points.
                           c.pointsEarned = (s / 60) * 10;
                           return c;
                       });
        repairOpenRows(_database, _database.breakSessions, breaks, lastMs, nowMs, 30, QStringLiteral("break"),
                       [](const QDateTime &end, std::int64_t s) { return restoredAt<BreakSessionsCompanion>(end, s); });
        consoleLine(QStringLiteral("✅ Session cleanup completed"));
    } catch (...) {
        consoleLine(QStringLiteral("❌ Error during session cleanup: ") + currentErrorText());
    }
}

QCoro::Task<std::vector<Reminder>> DatabaseService::getAllReminders() { co_return _database.select(_database.reminders); }

QCoro::Task<> DatabaseService::insertOrUpdateReminders(std::vector<RemindersCompanion> rows)
{
    // If a row is refused or a statement fails, the exception skips the commit and the
    // Transaction's destructor rolls back the rows already written.
    _database.transaction([&] {
        for (const RemindersCompanion &row : rows)
            _database.upsert(_database.reminders, row);
    });
    co_return;
}

QCoro::Task<std::int64_t> DatabaseService::insertReminder(RemindersCompanion row)
{
    // The result is SQLite's row id, not the text id by which the other reminder methods find the
    // row.
    co_return _database.insert(_database.reminders, row);
}

QCoro::Task<int> DatabaseService::updateReminder(QString id, RemindersCompanion values)
{
    co_return _database.update(_database.reminders, values, Where::equals(QStringLiteral("id"), id));
}

QCoro::Task<> DatabaseService::deleteReminder(QString id)
{
    // Completions go first: a failure between the two deletes leaves a reminder without its
    // history, not completions whose reminder is gone.
    _database.remove(_database.reminderCompletions, Where::equals(QStringLiteral("reminder_id"), id));
    _database.remove(_database.reminders, Where::equals(QStringLiteral("id"), id));
    co_return;
}

QCoro::Task<> DatabaseService::logReminderCompletion(QString id)
{
    // Each call adds a row, so a reminder completed twice in a day counts as two.
    _database.insert(_database.reminderCompletions, ReminderCompletionsCompanion::insert(id, clock().now()));
    _notifySessionUpdate();
    co_return;
}

QCoro::Task<QHash<QString, int>> DatabaseService::getReminderCompletionCounts(QDateTime date)
{
    // The whole local day by the calendar: 23 or 25 hours on the days the clocks change.
    const QDate day = date.toLocalTime().date();
    // startOfDay() gives the first moment that exists on a date, also where a clock change skips
    // midnight.
    co_return co_await getReminderCompletionCountsBetween(day.startOfDay(), day.addDays(1).startOfDay());
}

QCoro::Task<QHash<QString, int>> DatabaseService::getReminderCompletionCountsBetween(QDateTime from, QDateTime to)
{
    // The end is excluded, unlike in Where::between, so a completion exactly at midnight counts
    // for one day and not for two.
    const Where window{QStringLiteral("\"completed_at\" >= ? AND \"completed_at\" < ?"), {sqlSeconds(from), sqlSeconds(to)}};
    QHash<QString, int> counts;
    // A new key starts at 0. Reminders without a completion in the window have no entry at all.
    for (const ReminderCompletion &c : _database.select(_database.reminderCompletions, window))
        ++counts[c.reminderId];
    co_return counts;
}

} // namespace lumivanta
