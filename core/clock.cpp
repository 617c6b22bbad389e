/*
 * Reads wall time and monotonic time from separate sources, and hands out one process-wide clock
 * through a pointer that setClock swaps without taking ownership.
 */
#include "core/clock.h"

#include <QElapsedTimer>
#include <chrono>

namespace lumivanta {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

std::int64_t SystemClock::monotonicMs() const
{
    // Started by the first call, so values count from then and begin near zero.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

std::int64_t SystemClock::unixMicros() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
SystemClock systemClock;
Clock *current = &systemClock;
} // namespace

Clock &clock() { return *current; }
void setClock(Clock *c) { current = c ? c : &systemClock; }

} // namespace lumivanta
