/*
 * Plays the host end of a method channel. Each call is written to the timeline first, then waits
 * for the delay set for its method, and is answered last; the reply is null except for "end".
 */
#include "tests/support/fake_prompt_host.h"

#include <QCborMap>
#include <QCoroTimer>

namespace lumivanta::test {

FakePromptHost::FakePromptHost(Timeline &timeline, BinaryMessenger &messenger)
    : _timeline(timeline), _channel(QStringLiteral("lumivanta/prompt"), messenger)
{
    _channel.setMethodCallHandler([this](MethodCall call) { return handle(std::move(call)); });
}

// The handler captures this, so it is taken off the channel before the object goes.
FakePromptHost::~FakePromptHost() { _channel.setMethodCallHandler({}); }

QCoro::Task<QCborValue> FakePromptHost::handle(MethodCall call)
{
    if (call.method == QLatin1String("show")) {
        // An argument that is not a map becomes an empty one, and absent coordinates are recorded
        // as 0.
        lastShowArgument = call.argument.toMap();
        const QCborMap a = lastShowArgument;
        _timeline.add(QStringLiteral("prompt:show %1,%2 %3x%4")
                          .arg(a.value(QStringLiteral("x")).toDouble())
                          .arg(a.value(QStringLiteral("y")).toDouble())
                          .arg(a.value(QStringLiteral("width")).toDouble())
                          .arg(a.value(QStringLiteral("height")).toDouble()));
    } else {
        _timeline.add(QStringLiteral("prompt:%1").arg(call.method));
    }
    if (const auto delay = delays.find(call.method); delay != delays.end())
        co_await QCoro::sleepFor(*delay);
    if (call.method == QLatin1String("end")) {
        // Read after the delay, so a test can still change the outcome while the call waits.
        if (failEnd)
            throw PlatformException(QStringLiteral("gone"), QStringLiteral("no prompt host"));
        co_return QCborValue(endReply);
    }
    co_return QCborValue(QCborValue::Null);
}

} // namespace lumivanta::test
