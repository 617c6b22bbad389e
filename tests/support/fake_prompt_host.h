#pragma once
// The host's side of "lumivanta/prompt" for tests of the window service: records the calls in a
// timeline ("prompt:show 960,740 460x140", "prompt:end") and answers as configured.
#include "platform/channels/method_channel.h"
#include "tests/support/timeline.h"

#include <QHash>
#include <chrono>

namespace lumivanta::test {

class FakePromptHost
{
public:
    FakePromptHost(Timeline &timeline, BinaryMessenger &messenger);
    ~FakePromptHost();

    bool endReply = false;
    bool failEnd = false;
    QHash<QString, std::chrono::milliseconds> delays; // by method
    QCborMap lastShowArgument;

private:
    QCoro::Task<QCborValue> handle(MethodCall call);

    Timeline &_timeline;
    MethodChannel _channel;
};

} // namespace lumivanta::test
