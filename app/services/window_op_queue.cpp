/*
 * Chains window operations through latches: each entry waits for the latch of the one before it
 * and releases its own when it ends. The operation runs detached with a second latch, so the queue
 * can stop waiting for it at the time limit. Failures and overruns go to the log and the reporter,
 * not to whoever queued the operation.
 */
#include "app/services/window_op_queue.h"

#include "app/utils/app_log.h"
#include "core/detach.h"
#include "core/errors.h"

#include <QCoroTimer>

namespace lumivanta {

namespace {
const QString kCategory = QStringLiteral("window");

// Holds the operation in its own frame, so the captures stay alive until it ends, even after the
// queue has moved on. The error is stored before the release, because the waiter reads it as soon
// as it wakes.
QCoro::Task<> runOperation(WindowOpQueue::Operation operation, std::shared_ptr<Latch> finished)
{
    try {
        co_await operation();
    } catch (...) {
        finished->error = std::current_exception();
    }
    finished->release();
}

QCoro::Task<> waitForLatch(std::shared_ptr<Latch> latch) { co_await latch->wait(); }

// Releases the next operation however the wrapper ends, so the queue never stalls.
struct ReleaseOnExit
{
    std::shared_ptr<Latch> latch;
    ~ReleaseOnExit() { latch->release(); }
};
} // namespace

WindowOpTimeout::WindowOpTimeout(const QString &name)
    : std::runtime_error(QStringLiteral("%1 still running after 10 s").arg(name).toStdString())
{
}

WindowOpQueue::WindowOpQueue(ErrorReporter report, Timing timing)
    : _report(std::move(report)), _timing(std::move(timing)), _tail(std::make_shared<Latch>())
{
    // There is nothing to wait for yet, so the first operation finds an open latch.
    _tail->release();
}

std::int64_t WindowOpQueue::nowMicroseconds() const
{
    if (_timing.microseconds)
        return _timing.microseconds();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Cannot throw, so a failing reporter does not disturb the wrapper that called it.
void WindowOpQueue::report(std::exception_ptr error, QVariantMap context, QString stack) const noexcept
{
    if (!_report)
        return;
    try {
        _report(std::move(error), std::move(context), std::move(stack));
    } catch (...) {
        // Reporting is best effort: the queue must go on.
    }
}

// Takes its place in the queue during the call itself, whether or not the task is awaited. With A,
// B and C queued, B waits for A's latch and C for B's. An operation must not await another one it
// queues here: that one can't start until the first ends or times out.
QCoro::Task<> WindowOpQueue::run(QString name, Operation operation)
{
    std::shared_ptr<Latch> previous = _tail;
    auto mine = std::make_shared<Latch>();
    _tail = mine;
    detach(runAfter(std::move(previous), mine, std::move(name), std::move(operation)));
    return waitForLatch(std::move(mine));
}

QCoro::Task<> WindowOpQueue::runAfter(std::shared_ptr<Latch> previous, std::shared_ptr<Latch> mine,
                                      QString name, Operation operation)
{
    const ReleaseOnExit release{mine};
    co_await previous->wait();
    // Gives way to the event loop even when the previous latch was already open.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // Taken after the wait, so time spent in the queue does not count as slowness.
    const std::int64_t started = nowMicroseconds();
    AppLog::debug(QStringLiteral("%1: %2 started").arg(kCategory, name));

    auto finished = std::make_shared<Latch>();
    detach(runOperation(std::move(operation), finished));
    const bool inTime = co_await finished->waitFor(_timing.timeLimit);

    if (!inTime) {
        // Raised before this entry's latch opens, so an overrun operation can see the change
        // before the next one starts.
        ++_generation;
        AppLog::error(kCategory, QStringLiteral("%1 still running after 10 s, releasing the queue").arg(name));
        report(std::make_exception_ptr(WindowOpTimeout(name)),
               {{QStringLiteral("window_op"), name}, {QStringLiteral("reason"), QStringLiteral("timeout")}},
               currentStack());
    } else if (finished->error) {
        const QString stack = currentStack();
        AppLog::error(kCategory, QStringLiteral("%1 failed").arg(name), errorText(finished->error), stack);
        report(finished->error, {{QStringLiteral("window_op"), name}}, stack);
    } else {
        const std::int64_t elapsed = nowMicroseconds() - started;
        const std::int64_t ms = elapsed / 1000;
        // Compared in microseconds, before rounding: with the default limit 1500000 is still
        // normal, while 1500001 is logged as slow with 1500 ms.
        if (elapsed <= _timing.slowMicroseconds)
            AppLog::info(kCategory, QStringLiteral("%1 done in %2 ms").arg(name).arg(ms));
        else
            AppLog::warn(kCategory, QStringLiteral("%1 was slow: %2 ms").arg(name).arg(ms));
    }
}

} // namespace lumivanta
