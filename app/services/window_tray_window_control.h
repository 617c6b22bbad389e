/*
 * Lets code that knows only WindowControl drive the main window and the overlays, by way of an
 * adapter around an existing WindowTrayService.
 */
#pragma once
// The window and tray service behind the timer's seam.
#include "app/services/window_control.h"

namespace lumivanta {

// A forward declaration is enough for the reference below and keeps the service's platform headers
// out of this one.
class WindowTrayService;

class WindowTrayWindowControl final : public WindowControl
{
public:
    explicit WindowTrayWindowControl(WindowTrayService &service);

    QCoro::Task<> updateTrayMenu() override;
    QCoro::Task<> showWindowSnooze() override;
    QCoro::Task<> showWindowBreak() override;
    QCoro::Task<> hideWindow() override;
    QCoro::Task<> minimizeWindow() override;
    QCoro::Task<> restoreMainWindowView() override;
    QCoro::Task<> restoreFromSnooze() override;
    QCoro::Task<> notifySubWindowsToShow() override;
    QCoro::Task<> notifySubWindowsToHide() override;
    void addIpcListener(int monitorId) override;
    QList<int> overlayMonitorIds() const override;
    QCoro::Task<> invokeWindowChannel(QString channel, QString method, QCborValue argument) override;

private:
    // Not owned: the service must outlive this object.
    WindowTrayService &_service;
};

} // namespace lumivanta
