#pragma once
// The session store of the main runtime: breaks, snooze and skip counts and manual holds for the
// timer, reminders and their completions, a day's or a range of days' statistics for the screens,
// the last-active time and the repair of sessions a previous run left open.
#include "app/models/daily_stats.h"
#include "app/services/app_database.h"
#include "app/services/last_active_store.h"
#include "core/cell.h"

#include <QHash>
#include <QMap>
#include <memory>

namespace lumivanta {

class DatabaseService
{
public:
    explicit DatabaseService(std::unique_ptr<LastActiveStore> lastActive);

    // The database itself, for the services that build statements of their own.
    AppDatabase &database() { return _database; }

    // Moved to the current time after every write that changes what the day's figures show;
    // notifies on every move. Starts at the moment the service was made.
    EveryWriteCell<QDateTime> sessionUpdate;

    // Sessions and holds.
    QCoro::Task<> completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                           std::optional<QString> notes = std::nullopt);
    QCoro::Task<> skipBreakSession(std::int64_t actualSeconds, std::int64_t id);
    QCoro::Task<int> updateBreakSession(std::int64_t id, BreakSessionsCompanion values);
    // Never fail: a failure is written to the console and changes nothing.
    QCoro::Task<> incrementFocusSessionSnoozeCount(std::int64_t id);
    QCoro::Task<> incrementFocusSessionSkipBreakCount(std::int64_t id);
    QCoro::Task<std::int64_t> startOnHold(QDateTime start, QDateTime plannedEnd);
    QCoro::Task<> endOnHold(std::int64_t id, QDateTime end);
    QCoro::Task<> deleteOnHold(std::int64_t id);
    // The newest open hold still planned to end after `now`; every other open hold is closed.
    QCoro::Task<std::optional<OnHold>> getActiveOnHold(QDateTime now);
    // Closes or removes the rows a previous run left open; never fails.
    QCoro::Task<> cleanupIncompleteSessionsOnStartup();
    // Never fail.
    QCoro::Task<> saveLastActiveTime();
    QCoro::Task<std::optional<QDateTime>> getLastActiveTime();

    // Reminders.
    QCoro::Task<std::vector<Reminder>> getAllReminders();
    // One transaction: every row or none.
    QCoro::Task<> insertOrUpdateReminders(std::vector<RemindersCompanion> rows);
    QCoro::Task<std::int64_t> insertReminder(RemindersCompanion row);
    QCoro::Task<int> updateReminder(QString id, RemindersCompanion values);
    QCoro::Task<> deleteReminder(QString id);
    QCoro::Task<> logReminderCompletion(QString id);
    QCoro::Task<QHash<QString, int>> getReminderCompletionCounts(QDateTime date);
    // Completions at or after `from` and before `to`, per reminder id.
    QCoro::Task<QHash<QString, int>> getReminderCompletionCountsBetween(QDateTime from, QDateTime to);

    // Statistics.
    QCoro::Task<DailyStats> getTodayStats();
    QCoro::Task<DailyStats> getStatsForDate(QDateTime date);
    QCoro::Task<NaturalBreakStats> getNaturalBreakStats(QDateTime date);
    // One entry per local date from start's to end's, keyed by the date's local midnight.
    QCoro::Task<QMap<QDateTime, DailyStats>> getDailyStatsForRange(QDateTime start, QDateTime end);

private:
    void _notifySessionUpdate();
    QCoro::Task<> incrementFocusCounter(std::int64_t id, bool snooze);
    std::optional<QDateTime> readLastActive();
    std::optional<std::int64_t> lastActiveMsBeforeThisRun();

    AppDatabase _database;
    std::unique_ptr<LastActiveStore> _lastActive;
    // The stored last-active time (ms) as this run found it, taken before this run's first save.
    std::optional<std::optional<std::int64_t>> _lastActiveAtStart;
};

} // namespace lumivanta
