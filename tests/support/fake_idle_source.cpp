/*
 * Answers idle measurements with what a test sets, suspending them while held, and fires the armed
 * alarm once when a set idle time meets it.
 */
#include "tests/support/fake_idle_source.h"

#include "core/errors.h"

#include <QCoroSignal>

namespace lumivanta::test {

QCoro::Task<std::optional<int>> FakeIdleSource::idleSeconds()
{
    ++_measurements;
    if (_holding)
        co_await qCoro(this, &FakeIdleSource::released);
    // Checked after the hold, so a failure set while waiting applies.
    if (!_failure.isEmpty())
        throw AppError(_failure);
    co_return _answer;
}

void FakeIdleAlarm::setIdleMs(std::int64_t idleMs)
{
    if (!_armed)
        return;
    // Armed at 5000 for reached, 5000 fires and 4999 does not; for the other crossing it is the
    // reverse.
    const bool reached = idleMs >= _armed->levelMs;
    if (reached != (_armed->crossing == Crossing::reached))
        return;
    // Disarmed before the callback, so onCrossing can arm again without losing the new setting.
    _armed.reset();
    if (onCrossing)
        onCrossing(idleMs);
}

void FakeIdleSource::release()
{
    // Cleared before the signal, so a measurement begun by a resumed caller does not wait.
    _holding = false;
    Q_EMIT released();
}

} // namespace lumivanta::test
