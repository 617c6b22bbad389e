/*
 * Passes window calls made through the WindowControl interface on to one WindowTrayService. It
 * keeps no state besides the reference and returns the service's tasks unchanged, so completion,
 * order and errors are those of the service.
 */
#include "app/services/window_tray_window_control.h"

#include "app/services/window_tray_service.h"

namespace lumivanta {

WindowTrayWindowControl::WindowTrayWindowControl(WindowTrayService &service) : _service(service) {}

QCoro::Task<> WindowTrayWindowControl::updateTrayMenu() { return _service.updateTrayMenu(); }
QCoro::Task<> WindowTrayWindowControl::showWindowSnooze() { return _service.showWindowSnooze(); }
QCoro::Task<> WindowTrayWindowControl::showWindowBreak() { return _service.showWindowBreak(); }
QCoro::Task<> WindowTrayWindowControl::hideWindow() { return _service.hideWindow(); }
QCoro::Task<> WindowTrayWindowControl::minimizeWindow() { return _service.minimizeWindow(); }
QCoro::Task<> WindowTrayWindowControl::restoreMainWindowView() { return _service.restoreMainWindowView(); }
QCoro::Task<> WindowTrayWindowControl::restoreFromSnooze() { return _service.restoreFromSnooze(); }
QCoro::Task<> WindowTrayWindowControl::notifySubWindowsToShow() { return _service.notifySubWindowsToShow(); }
QCoro::Task<> WindowTrayWindowControl::notifySubWindowsToHide() { return _service.notifySubWindowsToHide(); }
void WindowTrayWindowControl::addIpcListener(int monitorId) { _service.addIpcListener(monitorId); }
// Returns a copy, so a caller's list does not follow overlays that register or close later; ask
// again for the current ids.
QList<int> WindowTrayWindowControl::overlayMonitorIds() const { return _service.overlayMonitorIds; }

// The arguments arrive by value and are moved on, which spares a second copy of the payload.
QCoro::Task<> WindowTrayWindowControl::invokeWindowChannel(QString channel, QString method, QCborValue argument)
{
    return _service.invokeWindowChannel(std::move(channel), std::move(method), std::move(argument));
}

} // namespace lumivanta
