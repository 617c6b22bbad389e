#pragma once
// Runs operations one at a time, in the order they were queued: an operation starts only when the
// one before it has finished. With nothing running, an operation starts at once, inside the
// caller's stack, so a state check at its beginning sees the state its caller saw.
#include "app/utils/latch.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace lumivanta {

class SerialExecutor
{
public:
    SerialExecutor();

    // True from the start of an operation until the last queued one has finished.
    bool busy() const { return !_tail->released(); }

    // The task completes with the operation's result or failure once it has run.
    template<typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> operation)
    {
        return runAfter(enqueue(), std::move(operation));
    }
    QCoro::Task<> run(std::function<QCoro::Task<>()> operation) { return run<void>(std::move(operation)); }

private:
    struct Slot
    {
        std::shared_ptr<Latch> previous;
        std::shared_ptr<Latch> mine;
    };
    // Releases the next operation however this one ends.
    struct ReleaseOnExit
    {
        std::shared_ptr<Latch> latch;
        ~ReleaseOnExit() { latch->release(); }
    };

    Slot enqueue();

    template<typename T>
    static QCoro::Task<T> runAfter(Slot slot, std::function<QCoro::Task<T>()> operation)
    {
        const ReleaseOnExit release{slot.mine};
        if (!slot.previous->released())
            co_await slot.previous->wait();
        if constexpr (std::is_void_v<T>)
            co_await operation();
        else
            co_return co_await operation();
    }

    std::shared_ptr<Latch> _tail;
};

} // namespace lumivanta
