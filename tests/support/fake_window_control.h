#pragma once
// The window and tray service as the timer sees it: records every call, answers at once (or
// waits at a gate), and fails the overlay channels a test names.
#include "app/services/window_control.h"
#include "tests/support/gate.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <vector>

namespace lumivanta::test {

class FakeWindowControl final : public WindowControl
{
public:
    struct Sent
    {
        QString channel;
        QString method;
        QCborValue argument;
    };

    // Window and overlay operations in call order ("hideWindow"); menu refreshes are only counted.
    QStringList calls;
    int trayMenuUpdates = 0;
    std::vector<Sent> sent;
    QList<int> monitorIds;
    QSet<QString> failingChannels;
    QHash<QString, Gate *> gates;

    QCoro::Task<> updateTrayMenu() override;
    QCoro::Task<> showWindowSnooze() override { return record(QStringLiteral("showWindowSnooze")); }
    QCoro::Task<> showWindowBreak() override { return record(QStringLiteral("showWindowBreak")); }
    QCoro::Task<> hideWindow() override { return record(QStringLiteral("hideWindow")); }
    QCoro::Task<> minimizeWindow() override { return record(QStringLiteral("minimizeWindow")); }
    QCoro::Task<> restoreMainWindowView() override { return record(QStringLiteral("restoreMainWindowView")); }
    QCoro::Task<> restoreFromSnooze() override { return record(QStringLiteral("restoreFromSnooze")); }
    QCoro::Task<> notifySubWindowsToShow() override { return record(QStringLiteral("notifySubWindowsToShow")); }
    QCoro::Task<> notifySubWindowsToHide() override { return record(QStringLiteral("notifySubWindowsToHide")); }
    void addIpcListener(int monitorId) override { monitorIds.append(monitorId); }
    QList<int> overlayMonitorIds() const override { return monitorIds; }
    QCoro::Task<> invokeWindowChannel(QString channel, QString method, QCborValue argument) override;

    // The methods sent on one channel, in order.
    QStringList methodsOn(const QString &channel) const;

private:
    QCoro::Task<> record(QString operation);
};

} // namespace lumivanta::test
