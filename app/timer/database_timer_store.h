/*
 * Adapts the database service to the TimerStore interface through which the timer reads and writes
 * its focus sessions, breaks and holds. It adds no ordering between calls: a caller that depends
 * on an earlier write has to await that task first.
 */
#pragma once
// The timer's rows in the session store.
#include "app/timer/timer_store.h"

namespace lumivanta {

class DatabaseService;

class DatabaseTimerStore final : public TimerStore
{
public:
    explicit DatabaseTimerStore(DatabaseService &database);

    QCoro::Task<std::int64_t> insertFocusSession(FocusSessionsCompanion row) override;
    QCoro::Task<> completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds, bool interrupted,
                                       std::optional<QString> notes) override;
    QCoro::Task<std::optional<FocusSession>> getFocusSessionById(std::int64_t id) override;
    QCoro::Task<> incrementFocusSessionSnoozeCount(std::int64_t id) override;
    QCoro::Task<> incrementFocusSessionSkipBreakCount(std::int64_t id) override;
    QCoro::Task<std::int64_t> insertBreakSession(BreakSessionsCompanion row) override;
    QCoro::Task<> completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                           std::optional<QString> notes) override;
    // The seconds come before the id here, the reverse of completeBreakSessionById. Both are
    // 64-bit integers, so swapped arguments would still compile.
    QCoro::Task<> skipBreakSession(std::int64_t actualSeconds, std::int64_t id) override;
    QCoro::Task<> updateBreakSession(std::int64_t id, BreakSessionsCompanion values) override;
    // Empty when no break has started since midnight of the date in `now`.
    QCoro::Task<std::optional<BreakSession>> latestBreakSessionOfDay(QDateTime now) override;
    QCoro::Task<> removeFocusSession(std::int64_t id) override;
    QCoro::Task<> removeBreakSession(std::int64_t id) override;
    QCoro::Task<std::int64_t> startOnHold(QDateTime start, QDateTime plannedEnd) override;
    QCoro::Task<> endOnHold(std::int64_t id, QDateTime end) override;
    QCoro::Task<> deleteOnHold(std::int64_t id) override;
    QCoro::Task<std::optional<OnHold>> getActiveOnHold(QDateTime now) override;
    QCoro::Task<> saveLastActiveTime() override;
    QCoro::Task<> cleanupIncompleteSessionsOnStartup() override;

private:
    // Held by reference and not owned: the service must outlive this store and the tasks it has
    // handed out.
    DatabaseService &_database;
};

} // namespace lumivanta
