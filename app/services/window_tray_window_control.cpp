#include "app/services/window_tray_window_control.h"

#include "app/services/window_tray_service.h"
#include "app/utils/app_log.h"
#include "core/message_codec.h"

namespace lumivanta {

WindowTrayWindowControl::WindowTrayWindowControl(WindowTrayService &service) : _service(service) {}

QCoro::Task<> WindowTrayWindowControl::updateTrayMenu() { return _service.updateTrayMenu(); }
QCoro::Task<> WindowTrayWindowControl::showWindowSnooze() { return _service.showWindowSnooze(); }
QCoro::Task<> WindowTrayWindowControl::showWindowBreak() { return _service.showWindowBreak(); }
QCoro::Task<> WindowTrayWindowControl::hideWindow() { return _service.hideWindow(); }
QCoro::Task<> WindowTrayWindowControl::minimizeWindow() { return _service.minimizeWindow(); }
QCoro::Task<> WindowTrayWindowControl::restoreMainWindowView() { return _service.restoreMainWindowView(); }
QCoro::Task<> WindowTrayWindowControl::restoreFromSnooze() { return _service.restoreFromSnooze(); }
QCoro::Task<> WindowTrayWindowControl::notifySubWindowsToShow() { co_return; }
QCoro::Task<> WindowTrayWindowControl::notifySubWindowsToHide() { co_return; }

void WindowTrayWindowControl::addIpcListener(int monitorId)
{
    _overlayMonitorIds.append(monitorId);
    AppLog::info(QStringLiteral("break"), QStringLiteral("overlay for monitor %1 registered").arg(monitorId));
}

QList<int> WindowTrayWindowControl::overlayMonitorIds() const { return _overlayMonitorIds; }

QCoro::Task<> WindowTrayWindowControl::invokeWindowChannel(QString channel, QString, QCborValue)
{
    throw MissingPluginException(channel);
    co_return;
}

} // namespace lumivanta
