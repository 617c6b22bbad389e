#pragma once
// Waits for a condition that an event posted to the loop makes true.
#include <QDeadlineTimer>
#include <QTest>

namespace lumivanta::test {

// Processes events until the condition holds or the time is up; returns the condition.
template<typename Condition>
bool eventually(Condition condition, int timeoutMs = 3000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}

} // namespace lumivanta::test
