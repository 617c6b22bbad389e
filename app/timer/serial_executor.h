#pragma once
// Runs operations one at a time, in the order they were queued: an operation starts only when the
// one before it has finished. With nothing running, an operation starts at once, inside the
// caller's stack, so a state check at its beginning sees the state its caller saw.
#include "core/latch.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace lumivanta {

class SerialExecutor
{
public:
    SerialExecutor();
    // Operations still queued then never start (a waiting caller gets a default result).
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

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
        std::shared_ptr<const bool> open;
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
        if constexpr (std::is_void_v<T>) {
            if (*slot.open)
                co_await operation();
        } else {
            if (!*slot.open)
                co_return T{};
            co_return co_await operation();
        }
    }

    std::shared_ptr<Latch> _tail;
    std::shared_ptr<bool> _open = std::make_shared<bool>(true);
};

} // namespace lumivanta
