#pragma once
// The rows the timer writes and reads: focus periods, breaks, manual holds, the last-active time
// and the start-up repair. `DatabaseTimerStore` is the session store's implementation.
#include "app/models/companions.h"
#include "app/models/records.h"

#include <QCoroTask>
#include <cstdint>
#include <optional>

namespace lumivanta {

class TimerStore
{
public:
    virtual ~TimerStore() = default;

    virtual QCoro::Task<std::int64_t> insertFocusSession(FocusSessionsCompanion row) = 0;
    // Sets the end, the actual seconds, the completed and interrupted flags, zero points and the notes.
    virtual QCoro::Task<> completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds, bool interrupted,
                                               std::optional<QString> notes = std::nullopt) = 0;
    virtual QCoro::Task<std::optional<FocusSession>> getFocusSessionById(std::int64_t id) = 0;
    // Never fail.
    virtual QCoro::Task<> incrementFocusSessionSnoozeCount(std::int64_t id) = 0;
    virtual QCoro::Task<> incrementFocusSessionSkipBreakCount(std::int64_t id) = 0;

    virtual QCoro::Task<std::int64_t> insertBreakSession(BreakSessionsCompanion row) = 0;
    // Both also update the day's summary.
    virtual QCoro::Task<> completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                                   std::optional<QString> notes = std::nullopt) = 0;
    virtual QCoro::Task<> skipBreakSession(std::int64_t actualSeconds, std::int64_t id) = 0;
    // Writes the present values into the break row.
    virtual QCoro::Task<> updateBreakSession(std::int64_t id, BreakSessionsCompanion values) = 0;
    // The break row with the latest start at or after the local midnight of `now`, or none.
    virtual QCoro::Task<std::optional<BreakSession>> latestBreakSessionOfDay(QDateTime now) = 0;
    virtual QCoro::Task<> removeFocusSession(std::int64_t id) = 0;
    virtual QCoro::Task<> removeBreakSession(std::int64_t id) = 0;

    virtual QCoro::Task<std::int64_t> startOnHold(QDateTime start, QDateTime plannedEnd) = 0;
    virtual QCoro::Task<> endOnHold(std::int64_t id, QDateTime end) = 0;
    virtual QCoro::Task<> deleteOnHold(std::int64_t id) = 0;
    // The newest open hold still planned to end after `now`; every other open hold is closed.
    virtual QCoro::Task<std::optional<OnHold>> getActiveOnHold(QDateTime now) = 0;

    // Never fails.
    virtual QCoro::Task<> saveLastActiveTime() = 0;
    virtual QCoro::Task<> cleanupIncompleteSessionsOnStartup() = 0;
};

} // namespace lumivanta
