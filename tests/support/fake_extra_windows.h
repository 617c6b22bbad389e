#pragma once
// The extra-window facility for tests of the window service: windows a test lists or the service
// creates, with every request recorded in a timeline ("create multi_window|…", "show 1",
// "hide 1", "window_close 1", "ensureEnded 1") and failures on request.
#include "core/errors.h"
#include "platform/extra_windows.h"
#include "tests/support/timeline.h"

#include <QSet>

namespace lumivanta::test {

class FakeExtraWindows final : public ExtraWindows
{
public:
    explicit FakeExtraWindows(Timeline &timeline) : _timeline(timeline) {}

    QList<ExtraWindowInfo> windows;
    std::optional<QString> createFailure;
    QSet<qint64> methodFailures; // windows whose window methods fail
    qint64 nextId = 1;

    QCoro::Task<qint64> createWindow(QString arguments, bool hidden) override
    {
        _timeline.add(QStringLiteral("create%1 %2").arg(hidden ? QString() : QStringLiteral(" shown"), arguments));
        if (createFailure)
            throw AppError(*createFailure);
        windows.append({nextId, arguments});
        co_return nextId++;
    }
    QList<ExtraWindowInfo> allWindows() const override { return windows; }
    QCoro::Task<> showWindow(qint64 id) override { return record(QStringLiteral("show %1").arg(id)); }
    QCoro::Task<> hideWindow(qint64 id) override { return record(QStringLiteral("hide %1").arg(id)); }
    QCoro::Task<QCborValue> invokeWindowMethod(qint64 id, QString method, QCborValue) override
    {
        _timeline.add(QStringLiteral("%1 %2").arg(method).arg(id));
        if (methodFailures.contains(id))
            throw AppError(QStringLiteral("window %1 does not answer").arg(id));
        co_return QCborValue();
    }
    QCoro::Task<> ensureEnded(qint64 id, std::chrono::milliseconds) override
    {
        _timeline.add(QStringLiteral("ensureEnded %1").arg(id));
        windows.removeIf([id](const ExtraWindowInfo &w) { return w.id == id; });
        co_return;
    }

private:
    QCoro::Task<> record(QString entry)
    {
        _timeline.add(std::move(entry));
        co_return;
    }

    Timeline &_timeline;
};

} // namespace lumivanta::test
