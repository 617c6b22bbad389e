/*
 * Implements the timer's storage on top of the database service. Inserts, the closing of a focus
 * session and its lookup by id go to the AppDatabase that the service hands out, while counters,
 * other break changes, holds and the startup cleanup go through the service's own methods. The
 * latest break and the two removals are written here as queries. Nothing is cached and no error is
 * caught, so a failure reaches whoever awaits the task.
 */
#include "app/timer/database_timer_store.h"

#include "app/services/database_service.h"

namespace lumivanta {

DatabaseTimerStore::DatabaseTimerStore(DatabaseService &database) : _database(database) {}

QCoro::Task<std::int64_t> DatabaseTimerStore::insertFocusSession(FocusSessionsCompanion row)
{
    return _database.database().insertFocusSession(std::move(row));
}

QCoro::Task<> DatabaseTimerStore::completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds,
                                                       bool interrupted, std::optional<QString> notes)
{
    // Awaiting instead of returning the inner task drops any result it has; the by-value
    // parameters live in this coroutine until it ends.
    co_await _database.database().completeFocusSession(id, std::move(end), actualSeconds, interrupted, std::move(notes));
}

QCoro::Task<std::optional<FocusSession>> DatabaseTimerStore::getFocusSessionById(std::int64_t id)
{
    return _database.database().getFocusSessionById(id);
}

QCoro::Task<> DatabaseTimerStore::incrementFocusSessionSnoozeCount(std::int64_t id)
{
    return _database.incrementFocusSessionSnoozeCount(id);
}

QCoro::Task<> DatabaseTimerStore::incrementFocusSessionSkipBreakCount(std::int64_t id)
{
    return _database.incrementFocusSessionSkipBreakCount(id);
}

QCoro::Task<std::int64_t> DatabaseTimerStore::insertBreakSession(BreakSessionsCompanion row)
{
    return _database.database().insertBreakSession(std::move(row));
}

QCoro::Task<> DatabaseTimerStore::completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                                           std::optional<QString> notes)
{
    return _database.completeBreakSessionById(id, actualSeconds, std::move(notes));
}

QCoro::Task<> DatabaseTimerStore::skipBreakSession(std::int64_t actualSeconds, std::int64_t id)
{
    return _database.skipBreakSession(actualSeconds, id);
}

QCoro::Task<> DatabaseTimerStore::updateBreakSession(std::int64_t id, BreakSessionsCompanion values)
{
    co_await _database.updateBreakSession(id, std::move(values));
}

QCoro::Task<std::optional<BreakSession>> DatabaseTimerStore::latestBreakSessionOfDay(QDateTime now)
{
    AppDatabase &db = _database.database();
    // The day begins at midnight of the date in `now`: at 00:03 a break started at 23:58 is
    // already out of range.
    const QDateTime midnight(now.date(), QTime(0, 0));
    const Where sinceMidnight{QStringLiteral("\"start_time\" >= ?"), {sqlSeconds(midnight)}};
    // Newest first, and for equal start times the higher id wins, so the first row is the latest
    // break.
    const std::vector<BreakSession> rows =
        db.select(db.breakSessions, sinceMidnight, QStringLiteral("\"start_time\" DESC, \"id\" DESC"));
    // No break since midnight is a normal result, not an error.
    if (rows.empty())
        co_return std::nullopt;
    co_return rows.front();
}

QCoro::Task<> DatabaseTimerStore::removeFocusSession(std::int64_t id)
{
    AppDatabase &db = _database.database();
    db.remove(db.focusSessions, Where::equals(QStringLiteral("id"), id));
    // The co_return makes this a coroutine, so an exception from the removal is kept in the task
    // and surfaces when it is awaited.
    co_return;
}

QCoro::Task<> DatabaseTimerStore::removeBreakSession(std::int64_t id)
{
    AppDatabase &db = _database.database();
    db.remove(db.breakSessions, Where::equals(QStringLiteral("id"), id));
    co_return;
}

QCoro::Task<std::int64_t> DatabaseTimerStore::startOnHold(QDateTime start, QDateTime plannedEnd)
{
    return _database.startOnHold(std::move(start), std::move(plannedEnd));
}

QCoro::Task<> DatabaseTimerStore::endOnHold(std::int64_t id, QDateTime end) { return _database.endOnHold(id, std::move(end)); }

QCoro::Task<> DatabaseTimerStore::deleteOnHold(std::int64_t id) { return _database.deleteOnHold(id); }

QCoro::Task<std::optional<OnHold>> DatabaseTimerStore::getActiveOnHold(QDateTime now)
{
    return _database.getActiveOnHold(std::move(now));
}

QCoro::Task<> DatabaseTimerStore::saveLastActiveTime() { return _database.saveLastActiveTime(); }

QCoro::Task<> DatabaseTimerStore::cleanupIncompleteSessionsOnStartup()
{
    return _database.cleanupIncompleteSessionsOnStartup();
}

} // namespace lumivanta
