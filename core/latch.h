#pragma once
// A one-shot completion that coroutines can wait on. Waiting is safe while the waiter holds a
// reference to the latch (the usual form: a std::shared_ptr in the coroutine's frame).
#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <exception>

namespace lumivanta {

class Latch final : public QObject
{
    Q_OBJECT
public:
    bool released() const { return _released; }
    void release();
    QCoro::Task<> wait();
    // True when released within `limit`.
    QCoro::Task<bool> waitFor(std::chrono::milliseconds limit);

    std::exception_ptr error; // for the releaser to hand a failure to the waiter

Q_SIGNALS:
    void done();

private:
    bool _released = false;
};

} // namespace lumivanta
