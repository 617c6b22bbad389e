#pragma once
// What the timer and the "main" channel ask of the window and tray service: the main window's
// queued shapes, the menu refresh, the break overlays and their channels.
#include <QCborValue>
#include <QCoroTask>
#include <QList>
#include <QString>

namespace lumivanta {

class WindowControl
{
public:
    virtual ~WindowControl() = default;

    // Rebuilds the menu-bar menu when what it shows changed.
    virtual QCoro::Task<> updateTrayMenu() = 0;

    // Main-window shapes, queued one at a time.
    virtual QCoro::Task<> showWindowSnooze() = 0;
    virtual QCoro::Task<> showWindowBreak() = 0;
    virtual QCoro::Task<> hideWindow() = 0;
    virtual QCoro::Task<> minimizeWindow() = 0;
    virtual QCoro::Task<> restoreMainWindowView() = 0;
    virtual QCoro::Task<> restoreFromSnooze() = 0;

    // Break overlays on the other displays.
    virtual QCoro::Task<> notifySubWindowsToShow() = 0;
    virtual QCoro::Task<> notifySubWindowsToHide() = 0;
    // An overlay registered itself for timer updates.
    virtual void addIpcListener(int monitorId) = 0;
    // The registered overlays' monitor ids, in the order they registered.
    virtual QList<int> overlayMonitorIds() const = 0;
    // One call on a window channel ("sub_window_<id>") in one-way mode; fails when the window
    // does not answer.
    virtual QCoro::Task<> invokeWindowChannel(QString channel, QString method, QCborValue argument) = 0;
};

} // namespace lumivanta
