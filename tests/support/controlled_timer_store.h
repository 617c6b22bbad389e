#pragma once
// The timer's store in front of a real one: a test makes chosen operations fail or wait at a gate,
// and reads which operations were called.
#include "app/timer/timer_store.h"
#include "tests/support/gate.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace lumivanta::test {

class ControlledTimerStore final : public TimerStore
{
public:
    explicit ControlledTimerStore(TimerStore &inner) : _inner(inner) {}

    // Operation names as in the interface ("insertFocusSession").
    QSet<QString> failing;
    QHash<QString, Gate *> gates;
    QStringList calls;

    QCoro::Task<std::int64_t> insertFocusSession(FocusSessionsCompanion row) override;
    QCoro::Task<> completeFocusSession(std::int64_t id, QDateTime end, std::int64_t actualSeconds, bool interrupted,
                                       std::optional<QString> notes) override;
    QCoro::Task<std::optional<FocusSession>> getFocusSessionById(std::int64_t id) override;
    QCoro::Task<> incrementFocusSessionSnoozeCount(std::int64_t id) override;
    QCoro::Task<> incrementFocusSessionSkipBreakCount(std::int64_t id) override;
    QCoro::Task<std::int64_t> insertBreakSession(BreakSessionsCompanion row) override;
    QCoro::Task<> completeBreakSessionById(std::int64_t id, std::int64_t actualSeconds,
                                           std::optional<QString> notes) override;
    QCoro::Task<> skipBreakSession(std::int64_t actualSeconds, std::int64_t id) override;
    QCoro::Task<> updateBreakSession(std::int64_t id, BreakSessionsCompanion values) override;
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
    // Records the call, waits at its gate, then fails when the test asked for it.
    QCoro::Task<> before(QString operation);

    TimerStore &_inner;
};

} // namespace lumivanta::test
