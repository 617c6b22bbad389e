#pragma once
// The main runtime's owner of the main window: the queue of window operations and the shapes the
// window takes (normal, hidden, minimised, the pre-break prompt in the host's panel, the
// frameless full-screen break), and the menu-bar icon with its menu. The secondary windows join
// this class.
#include "app/models/records.h"
#include "app/services/tray_menu.h"
#include "app/services/window_op_queue.h"
#include "platform/channels/method_channel.h"
#include "platform/displays.h"
#include "platform/extra_windows.h"
#include "platform/host_window.h"
#include "platform/root_view.h"
#include "platform/window_appearance.h"

#include <QCborMap>
#include <QProperty>
#include <QRectF>
#include <functional>
#include <memory>

namespace lumivanta {

class WindowTrayService
{
public:
    struct Deps
    {
        HostWindow *hostWindow = nullptr;
        WindowAppearance *appearance = nullptr;
        Displays *displays = nullptr;
        RootView *rootView = nullptr;
        BinaryMessenger *hostMessenger = nullptr; // carries "lumivanta/prompt"
        WindowOpQueue::ErrorReporter reportError;
        std::function<QCoro::Task<>()> navigateToTimer;
        WindowOpQueue::Timing timing;
        std::chrono::milliseconds frameWaitLimit{500};
        TrayMenu::Deps tray;
        // The other windows' runtimes and the channels to them; without them there are no
        // overlays and no reminder popups.
        ExtraWindows *extraWindows = nullptr;
        WindowMessenger *windowChannels = nullptr;
        std::chrono::milliseconds overlayPause{100};
        // How long a closed overlay may take to end before its runtime is ended.
        std::chrono::milliseconds closeGrace{1500};
    };

    explicit WindowTrayService(Deps deps);
    ~WindowTrayService();

    // Run at the end of every hide.
    std::function<void()> onWindowHidden;
    bool initialized() const { return _initialized; }
    bool hasMultipleScreens = false;
    // True while the main window is meant to be on screen in any shape.
    QProperty<bool> windowVisible{false};
    // True from handing the prompt to the host until the prompt is ended.
    bool promptActive() const { return _promptActive; }
    int windowOpGeneration() const { return _queue.generation(); }

    // Once: host-window control and its events, close prevention, the display check, the
    // menu-bar icon and the language effect.
    QCoro::Task<> initialize();
    void dispose();

    // Queued operations; each completes once it has run or was released by the queue.
    QCoro::Task<> showWindow();
    QCoro::Task<> hideWindow();
    QCoro::Task<> minimizeWindow();
    QCoro::Task<> restoreMainWindowView();
    QCoro::Task<> restoreFromSnooze();
    QCoro::Task<> showWindowBreak();
    QCoro::Task<> showWindowSnooze();
    // Back to the timer page, then a queued hide.
    QCoro::Task<> closeToTray();
    // Opens a reminder's popup window; never fails.
    QCoro::Task<> showReminder(Reminder reminder, bool preview);

    // Break overlays: one hidden window for every display but the primary one, while
    // "show_break_reminders_on_all_displays" is on; closed when it is off.
    QCoro::Task<> createHiddenBreakWindows();
    QCoro::Task<> closeHiddenBreakWindows();
    QCoro::Task<> notifySubWindowsToShow();
    QCoro::Task<> notifySubWindowsToHide();
    QCoro::Task<> _notifySubWindowsThemeChanged(bool isDark);
    QCoro::Task<> _notifySubWindowsLocaleChanged(QString languageCode);
    // An overlay registered for timer updates.
    void addIpcListener(int monitorId);
    // The registered overlays' monitor ids in the order of registration.
    QList<int> overlayMonitorIds;
    // One call on a window channel; fails when no runtime answers it.
    QCoro::Task<> invokeWindowChannel(QString channel, QString method, QCborValue argument);

    // "multi_window|<x>,<y>|<monitor id>|<language>|<dark or light>".
    static QString overlayArgument(QPointF position, int monitorId, const QString &languageCode, bool dark);
    // A coordinate in its shortest form that reads back the same, with ".0" on whole values.
    static QString coordinateText(double value);

    // Centres on the primary display; never fails.
    QCoro::Task<> centerWindow();
    // Takes the content back from the host's prompt panel; never fails.
    QCoro::Task<> _endPrompt();
    void _checkMultipleScreens();

    // The prompt panel's frame: 20 points in from the right and bottom of the primary display's
    // visible area (its full size at (0, 0) when it has none).
    static QRectF promptFrame(const DisplayInfo &primary);
    // The normal window's size, shrunk to the primary display's visible area where it does not
    // fit there (never below the minimum size).
    static QSizeF normalSize(const DisplayInfo &primary);

    TrayMenu &tray() { return _tray; }
    QCoro::Task<> updateTrayMenu() { return _tray.updateTrayMenu(); }

    void onWindowClose();
    void onWindowMaximize();
    void onWindowUnmaximize();
    void onWindowRestore();
    void onWindowMinimize();

private:
    QCoro::Task<> _serializeWindowOp(QString op, WindowOpQueue::Operation operation);
    QCoro::Task<> showWindowOp();
    QCoro::Task<> hideWindowOp();
    QCoro::Task<> restoreMainWindowViewOp();
    QCoro::Task<> restoreFromSnoozeOp();
    QCoro::Task<> showWindowBreakOp();
    QCoro::Task<> showWindowSnoozeOp(QRectF frame);
    QCoro::Task<> _renegotiateSurfaceWhileVisible();
    QSizeF fittedNormalSize();
    QCoro::Task<> queue(const char *name, QCoro::Task<> (WindowTrayService::*operation)());

    bool _initialized = false;
    bool _promptActive = false;
    Deps _deps;
    WindowOpQueue _queue;
    MethodChannel _promptChannel;
    std::unique_ptr<QObject> _windowListener;
    TrayMenu _tray;
    QCoro::Task<> closeOverlay(ExtraWindowInfo window);
    QCoro::Task<> setOverlaysVisible(bool visible);
    QCoro::Task<> notifyOverlays(QString method, QCborMap argument, QString errorLine);

    QPropertyNotifier _languageEffect;
    QPropertyNotifier _overlayLanguageEffect;
    QPropertyNotifier _overlayThemeEffect;
    int _lastMonitorId = 0;
};

} // namespace lumivanta
