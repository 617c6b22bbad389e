#include "tests/support/fake_idle_source.h"

#include "core/errors.h"

#include <QCoroSignal>

namespace lumivanta::test {

QCoro::Task<std::optional<int>> FakeIdleSource::idleSeconds()
{
    ++_measurements;
    if (_holding)
        co_await qCoro(this, &FakeIdleSource::released);
    if (!_failure.isEmpty())
        throw AppError(_failure);
    co_return _answer;
}

void FakeIdleSource::release()
{
    _holding = false;
    Q_EMIT released();
}

} // namespace lumivanta::test
