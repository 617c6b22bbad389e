/*
 * Puts a recording and blocking step in front of each call to a real timer store. Every operation
 * first awaits before() with its own name, and only when that returns does it pass its arguments
 * to the inner store and hand back the result. A test steers this through the names in failing and
 * gates, and reads calls afterwards. The inner store and the gates are held by reference and by
 * pointer, so they must outlive any operation still in progress.
 */
#include "tests/support/controlled_timer_store.h"

#include "core/errors.h"

namespace lumivanta::test {

// The name is taken by value so that the coroutine keeps its own copy while it waits at a gate.
QCoro::Task<> ControlledTimerStore::before(QString operation)
{
    // Recorded before the wait, so a test can see that an operation has been reached while it is
    // still held.
    calls << operation;
    // value() gives a null pointer for a name without a gate, and such an operation goes straight
    // on.
    if (Gate *gate = gates.value(operation))
        co_await gate->pass();
    // Looked up after the gate, so a test can decide on the failure while the operation waits. The
    // exception leaves through the caller's co_await, so the inner store is never called.
    if (failing.contains(operation))
        throw AppError(operation + QStringLiteral(" failed"));
}

QCoro::Task<std::int64_t> ControlledTimerStore::insertFocusSession(FocusSessionsCompanion row)
{
    // The string has to match the name a test uses exactly, since a misspelt one would simply
    // never wait or fail.
    co_await before(QStringLiteral("insertFocusSession"));
    // The row is a by-value parameter, so it lives in the coroutine and is still valid to move
    // from after the wait.
    co_return co_await _inner.insertFocusSession(std::move(row));
}

QCoro::Task<> ControlledTimerStore::completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds,
                                                         bool interrupted, std::optional<QString> notes)
{
    co_await before(QStringLiteral("completeFocusSession"));
    co_await _inner.completeFocusSession(id, std::move(end), actualSeconds, interrupted, std::move(notes));
}

QCoro::Task<std::optional<FocusSession>> ControlledTimerStore::getFocusSessionById(std::int64_t id)
{
    co_await before(QStringLiteral("getFocusSessionById"));
    co_return co_await _inner.getFocusSessionById(id);
}

QCoro::Task<> ControlledTimerStore::incrementFocusSessionSnoozeCount(std::int64_t id)
{
    co_await before(QStringLiteral("incrementFocusSessionSnoozeCount"));
    co_await _inner.incrementFocusSessionSnoozeCount(id);
}

QCoro::Task<> ControlledTimerStore::incrementFocusSessionSkipBreakCount(std::int64_t id)
{
    co_await before(QStringLiteral("incrementFocusSessionSkipBreakCount"));
    co_await _inner.incrementFocusSessionSkipBreakCount(id);
}

QCoro::Task<std::int64_t> ControlledTimerStore::insertBreakSession(BreakSessionsCompanion row)
{
    co_await before(QStringLiteral("insertBreakSession"));
    co_return co_await _inner.insertBreakSession(std::move(row));
}

QCoro::Task<> ControlledTimerStore::completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                                             std::optional<QString> notes)
{
    co_await before(QStringLiteral("completeBreakSessionById"));
    co_await _inner.completeBreakSessionById(id, actualSeconds, std::move(notes));
}

// The seconds come before the id here, the reverse of completeBreakSessionById. Both have the same
// type, so the compiler would not notice a swap.
QCoro::Task<> ControlledTimerStore::skipBreakSession(std::int64_t actualSeconds, std::int64_t id)
{
    co_await before(QStringLiteral("skipBreakSession"));
    co_await _inner.skipBreakSession(actualSeconds, id);
}

QCoro::Task<> ControlledTimerStore::updateBreakSession(std::int64_t id, BreakSessionsCompanion values)
{
    co_await before(QStringLiteral("updateBreakSession"));
    co_await _inner.updateBreakSession(id, std::move(values));
}

QCoro::Task<std::optional<BreakSession>> ControlledTimerStore::latestBreakSessionOfDay(QDateTime now)
{
    co_await before(QStringLiteral("latestBreakSessionOfDay"));
    co_return co_await _inner.latestBreakSessionOfDay(std::move(now));
}

QCoro::Task<> ControlledTimerStore::removeFocusSession(std::int64_t id)
{
    co_await before(QStringLiteral("removeFocusSession"));
    co_await _inner.removeFocusSession(id);
}

QCoro::Task<> ControlledTimerStore::removeBreakSession(std::int64_t id)
{
    co_await before(QStringLiteral("removeBreakSession"));
    co_await _inner.removeBreakSession(id);
}

QCoro::Task<std::int64_t> ControlledTimerStore::startOnHold(QDateTime start, QDateTime plannedEnd)
{
    co_await before(QStringLiteral("startOnHold"));
    co_return co_await _inner.startOnHold(std::move(start), std::move(plannedEnd));
}

QCoro::Task<> ControlledTimerStore::endOnHold(std::int64_t id, QDateTime end)
{
    co_await before(QStringLiteral("endOnHold"));
    co_await _inner.endOnHold(id, std::move(end));
}

QCoro::Task<> ControlledTimerStore::deleteOnHold(std::int64_t id)
{
    co_await before(QStringLiteral("deleteOnHold"));
    co_await _inner.deleteOnHold(id);
}

QCoro::Task<std::optional<OnHold>> ControlledTimerStore::getActiveOnHold(QDateTime now)
{
    co_await before(QStringLiteral("getActiveOnHold"));
    co_return co_await _inner.getActiveOnHold(std::move(now));
}

QCoro::Task<> ControlledTimerStore::saveLastActiveTime()
{
    co_await before(QStringLiteral("saveLastActiveTime"));
    co_await _inner.saveLastActiveTime();
}

QCoro::Task<> ControlledTimerStore::cleanupIncompleteSessionsOnStartup()
{
    co_await before(QStringLiteral("cleanupIncompleteSessionsOnStartup"));
    // When the step above throws, no clean-up runs and the inner store's rows stay as they were.
    co_await _inner.cleanupIncompleteSessionsOnStartup();
}

} // namespace lumivanta::test
