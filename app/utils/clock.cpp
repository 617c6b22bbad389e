/*
 * Time reads go through one replaceable clock pointer; passing null to setClock() restores the
 * system clock.
 */
#include "app/utils/clock.h"

#include <QElapsedTimer>

namespace lumivanta {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

std::int64_t SystemClock::monotonicMs() const
{
    // The stopwatch starts at the first call, which therefore returns about 0.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

namespace {
SystemClock systemClock;
Clock *current = &systemClock;
} // namespace

Clock &clock() { return *current; }
void setClock(Clock *c) { current = c ? c : &systemClock; }

} // namespace lumivanta
