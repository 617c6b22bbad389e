/*
 * Holds coroutines in pass until open emits the signal on which they are suspended.
 */
#include "tests/support/gate.h"

#include <QCoroSignal>

namespace lumivanta::test {

void Gate::open()
{
    // Set before the signal: a waiter that resumes during the emit reads this flag again and would
    // otherwise go back to waiting.
    _open = true;
    Q_EMIT opened();
}

QCoro::Task<> Gate::pass()
{
    // A loop, not a single test, so a waiter that finds the gate closed again on resuming waits
    // for the next opening.
    while (!_open) {
        ++_waiting;
        co_await qCoro(this, &Gate::opened);
        --_waiting;
    }
}

} // namespace lumivanta::test
