#pragma once
// Runs window operations one at a time, in the order they were queued. An operation still
// running after the time limit is logged and reported, and the queue moves on without cancelling
// it; each such release raises the generation, which lets a released operation notice it.
#include "core/latch.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace lumivanta {

struct WindowOpTiming
{
    std::chrono::milliseconds timeLimit{10000};
    std::int64_t slowMicroseconds = 1'500'000;
    std::function<std::int64_t()> microseconds; // monotonic; the steady clock when empty
};

class WindowOpQueue
{
public:
    using Operation = std::function<QCoro::Task<>()>;
    using ErrorReporter = std::function<void(std::exception_ptr error, QVariantMap context, QString stack)>;

    using Timing = WindowOpTiming;

    explicit WindowOpQueue(ErrorReporter report, Timing timing = Timing());

    // Queues the operation; the task completes once it has run or was released. The operation
    // starts on a later turn of the event loop, never inside the caller's stack.
    QCoro::Task<> run(QString name, Operation operation);

    int generation() const { return _generation; }

private:
    QCoro::Task<> runAfter(std::shared_ptr<Latch> previous, std::shared_ptr<Latch> mine, QString name,
                           Operation operation);
    std::int64_t nowMicroseconds() const;
    void report(std::exception_ptr error, QVariantMap context, QString stack) const noexcept;

    ErrorReporter _report;
    Timing _timing;
    std::shared_ptr<Latch> _tail;
    int _generation = 0;
};

// The failure handed to the error reporter when an operation overran its time limit.
class WindowOpTimeout final : public std::runtime_error
{
public:
    explicit WindowOpTimeout(const QString &name);
};

} // namespace lumivanta
