/*
 * Records window operations and channel messages for a test to inspect, and can hold an operation
 * at a gate or make a channel fail.
 */
#include "tests/support/fake_window_control.h"

#include "core/errors.h"

namespace lumivanta::test {

QCoro::Task<> FakeWindowControl::updateTrayMenu()
{
    ++trayMenuUpdates;
    co_return;
}

QCoro::Task<> FakeWindowControl::record(QString operation)
{
    // Recorded before the gate, so a test can see that an operation has begun while it is still
    // held.
    calls << operation;
    if (Gate *gate = gates.value(operation))
        co_await gate->pass();
}

QCoro::Task<> FakeWindowControl::invokeWindowChannel(QString channel, QString method, QCborValue argument)
{
    // A failing channel throws before the message is stored, so sent holds only delivered ones.
    if (failingChannels.contains(channel))
        throw AppError(channel + QStringLiteral(" did not answer"));
    sent.push_back({channel, method, argument});
    co_return;
}

QStringList FakeWindowControl::methodsOn(const QString &channel) const
{
    // Keeps the sending order and repeated methods; empty when the channel received nothing.
    QStringList methods;
    for (const Sent &s : sent)
        if (s.channel == channel)
            methods << s.method;
    return methods;
}

} // namespace lumivanta::test
