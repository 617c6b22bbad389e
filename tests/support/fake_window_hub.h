#pragma once
// A window hub connection for tests of the child-runtime start: it knows the arguments a test
// gives it and drops the connection on request.
#include "core/errors.h"
#include "platform/window_hub_connection.h"
#include "tests/support/in_process_window_messenger.h"

#include <QCoroTimer>
#include <QHash>

namespace lumivanta::test {

class FakeWindowHub final : public WindowHubConnection
{
public:
    InProcessWindowMessenger channels;
    WindowController *controller = nullptr;
    std::function<QCoro::Task<>(bool)> visibility;
    int flushes = 0;

    WindowMessenger &messenger() override { return channels; }
    void setWindowController(WindowController *c) override { controller = c; }
    void setVisibilityHandler(std::function<QCoro::Task<>(bool)> handler) override { visibility = std::move(handler); }
    void flush() override { ++flushes; }

    QHash<qint64, QString> arguments;
    QList<qint64> asked;

    QCoro::Task<QString> fetchWindowArgument(qint64 windowId) override
    {
        asked.append(windowId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1)); // an answer from another process
        if (!arguments.contains(windowId))
            throw AppError(QStringLiteral("unknown window %1").arg(windowId));
        co_return arguments.value(windowId);
    }

    void drop() { Q_EMIT disconnected(); }
};

} // namespace lumivanta::test
