/*
 * Sets the flag before emitting done, so resumed waiters see the latch released and later ones
 * return without waiting for a signal.
 */
#include "core/latch.h"

#include <QCoroSignal>

namespace lumivanta {

void Latch::release()
{
    if (_released)
        return;
    _released = true;
    Q_EMIT done();
}

QCoro::Task<> Latch::wait()
{
    if (!_released)
        co_await qCoro(this, &Latch::done);
}

QCoro::Task<bool> Latch::waitFor(std::chrono::milliseconds limit)
{
    if (!_released)
        co_await qCoro(this, &Latch::done, limit);
    co_return _released;
}

} // namespace lumivanta
