/*
 * Drives the main window through its shapes (normal, hidden, break screen, snooze prompt) and ties
 * it to the tray menu. Public requests are queued, and the matching operation later changes the
 * window step by step, so two shapes are not mixed. An operation that overran its limit may still
 * be running beside the next one; the show and snooze operations compare the queue's generation to
 * notice this and back out. Initialization comes first: it prepares the window, connects its
 * events and sets up the tray.
 */
#include "app/services/window_tray_service.h"

#include "app/settings/settings_service.h"
#include "app/utils/app_log.h"
#include "core/console.h"
#include "core/detach.h"
#include "app/utils/window_centering.h"

#include <QCborMap>

namespace lumivanta {

namespace {
const QString kWindow = QStringLiteral("window");
constexpr QSizeF kMinimumSize(400, 300);
constexpr QSizeF kNormalSize(1200, 800);
constexpr QSizeF kPromptSize(460, 140);
constexpr double kPromptInset = 20;

QString yesNo(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// The later members read _deps, not the parameter, which has been moved from by then. This needs
// _deps to be declared before them.
WindowTrayService::WindowTrayService(Deps deps)
    : _deps(std::move(deps)), _queue(_deps.reportError, _deps.timing),
      _promptChannel(QStringLiteral("lumivanta/prompt"), *_deps.hostMessenger), _tray(*this, _deps.tray)
{
}

WindowTrayService::~WindowTrayService() = default;

QCoro::Task<> WindowTrayService::initialize()
{
    // The flag is set only at the end, so repeated calls after a completed start do nothing.
    if (_initialized)
        co_return;
    HostWindow &window = *_deps.hostWindow;
    co_await window.ensureInitialized();
    _windowListener = std::make_unique<QObject>();
    QObject *context = _windowListener.get();
    QObject::connect(&window, &HostWindow::closeRequested, context, [this] { onWindowClose(); });
    QObject::connect(&window, &HostWindow::maximized, context, [this] { onWindowMaximize(); });
    QObject::connect(&window, &HostWindow::unmaximized, context, [this] { onWindowUnmaximize(); });
    QObject::connect(&window, &HostWindow::restored, context, [this] { onWindowRestore(); });
    QObject::connect(&window, &HostWindow::minimized, context, [this] { onWindowMinimize(); });
    // A close request then leaves the window in existence and arrives as an event, which hides it
    // to the tray.
    co_await window.setPreventClose(true);
    _checkMultipleScreens();
    // Tray failures are logged inside, so the notifiers below are set up even without an icon.
    co_await _tray._setupTrayIcon();
    // The menu follows the language now and at every change; the overlays follow the language
    // and dark mode at every change.
    SettingsService *settings = _deps.tray.settings;
    _languageEffect = settings->locale.addNotifier([this] { detach(updateTrayMenu()); });
    _overlayLanguageEffect = settings->locale.addNotifier(
        [this, settings] { detach(_notifySubWindowsLocaleChanged(settings->locale.value())); });
    _overlayThemeEffect = settings->isDarkMode.addNotifier(
        [this, settings] { detach(_notifySubWindowsThemeChanged(settings->isDarkMode.value())); });
    detach(updateTrayMenu());
    _initialized = true;
    AppLog::info(kWindow, QStringLiteral("tray service ready (startup: true, multiple screens: %1)").arg(yesNo(hasMultipleScreens)));
}

// Dropping the listener object disconnects all window events. Clearing the flag lets initialize()
// connect them again. The window itself is left as it is.
void WindowTrayService::dispose()
{
    _windowListener.reset();
    _overlayLanguageEffect = {};
    _overlayThemeEffect = {};
    _tray.stopListening();
    _initialized = false;
    consoleLine(QStringLiteral("🪟 WindowTrayService disposed"));
}

// Two displays or more count as multiple; a failed query is treated as a single display.
void WindowTrayService::_checkMultipleScreens()
{
    try {
        const qsizetype n = _deps.displays->allDisplays().size();
        hasMultipleScreens = n > 1;
        consoleLine(QStringLiteral("🖥️ Multiple screens: %1 (%2 displays)").arg(yesNo(hasMultipleScreens)).arg(n));
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Error checking multiple screens: %1").arg(errorText(e)));
        hasMultipleScreens = false;
    }
}

QCoro::Task<> WindowTrayService::_serializeWindowOp(QString op, WindowOpQueue::Operation operation)
{
    return _queue.run(std::move(op), std::move(operation));
}

// Binds a member function to this service and queues it. The lambda keeps a plain this pointer, so
// the service must outlive whatever is still queued.
QCoro::Task<> WindowTrayService::queue(const char *name, QCoro::Task<> (WindowTrayService::*operation)())
{
    WindowOpQueue::Operation op = [this, operation] { return (this->*operation)(); };
    return _serializeWindowOp(QString::fromLatin1(name), std::move(op));
}

QCoro::Task<> WindowTrayService::showWindow() { return queue("showWindow", &WindowTrayService::showWindowOp); }
QCoro::Task<> WindowTrayService::hideWindow() { return queue("hideWindow", &WindowTrayService::hideWindowOp); }
QCoro::Task<> WindowTrayService::restoreMainWindowView()
{
    return queue("restoreMainWindowView", &WindowTrayService::restoreMainWindowViewOp);
}
QCoro::Task<> WindowTrayService::restoreFromSnooze()
{
    return queue("restoreFromSnooze", &WindowTrayService::restoreFromSnoozeOp);
}
QCoro::Task<> WindowTrayService::showWindowBreak() { return queue("showWindowBreak", &WindowTrayService::showWindowBreakOp); }

QCoro::Task<> WindowTrayService::minimizeWindow()
{
    HostWindow *window = _deps.hostWindow;
    WindowOpQueue::Operation op = [window] { return window->minimize(); };
    return _serializeWindowOp(QStringLiteral("minimizeWindow"), std::move(op));
}

// Width and height are limited separately, and the minimum wins. A visible area of 1000 x 900
// gives 1000 x 800, and one of 380 x 280 gives 400 x 300, larger than the area itself.
QSizeF WindowTrayService::normalSize(const DisplayInfo &primary)
{
    return kNormalSize.boundedTo(primary.visibleSize.value_or(primary.size)).expandedTo(kMinimumSize);
}

// A display that can't be read must not stop a window from being shown, so the unfitted size is
// used instead.
QSizeF WindowTrayService::fittedNormalSize()
{
    try {
        return normalSize(_deps.displays->primaryDisplay());
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Error reading the primary display: %1").arg(errorText(e)));
        return kNormalSize;
    }
}

// Puts the prompt 20 units inside the far end of the visible area on both axes. With the area at
// (0, 25) and 1920 x 1040 in size, x is 1920 - 460 - 20 = 1440 and y is 25 + 1040 - 140 - 20 =
// 905. Without a visible position the origin is taken as (0, 0).
QRectF WindowTrayService::promptFrame(const DisplayInfo &primary)
{
    const QPointF p = primary.visiblePosition.value_or(QPointF());
    const QSizeF s = primary.visibleSize.value_or(primary.size);
    return {p.x() + s.width() - kPromptSize.width() - kPromptInset,
            p.y() + s.height() - kPromptSize.height() - kPromptInset, kPromptSize.width(), kPromptSize.height()};
}

QCoro::Task<> WindowTrayService::showWindowSnooze()
{
    // Computed before queueing, so the frame reflects the display at the time of the request, and
    // a failed display query reaches the caller instead of the queue's log.
    const QRectF frame = promptFrame(_deps.displays->primaryDisplay());
    WindowOpQueue::Operation op = [this, frame] { return showWindowSnoozeOp(frame); };
    co_await _serializeWindowOp(QStringLiteral("showWindowSnooze"), std::move(op));
}

// Changes the page before hiding, so the window is on the timer page when it is next shown.
QCoro::Task<> WindowTrayService::closeToTray()
{
    if (_deps.navigateToTimer)
        co_await _deps.navigateToTimer();
    co_await hideWindow();
}

QCoro::Task<> WindowTrayService::showWindowOp()
{
    HostWindow &window = *_deps.hostWindow;
    // Read before the first await; a later difference means that the queue gave up waiting for an
    // operation, possibly this one.
    const int generation = windowOpGeneration();
    windowVisible = true;
    // Keeps the window invisible through the changes of size, style and position below, which
    // would otherwise flicker. Only the last steps bring the opacity back.
    co_await window.setOpacity(0);
    co_await _endPrompt();
    co_await window.restore();
    co_await window.setFullScreen(false);
    co_await window.setMinimumSize(kMinimumSize);
    // This and the following steps undo what the break and snooze shapes leave behind: staying on
    // top, the missing taskbar entry, the mask and the missing shadow.
    co_await window.setAlwaysOnTop(false);
    co_await window.setSkipTaskbar(false);
    co_await window.setSize(fittedNormalSize());
    co_await window.setTitleBarStyle(TitleBarStyle::hidden, true);
    _deps.appearance->setWindowBackgroundColorToDefaultColor();
    _deps.appearance->removeMaskImage();
    _deps.appearance->enableShadow();
    co_await centerWindow();
    // The queue may have moved on to a hide, which a late show would undo.
    if (windowOpGeneration() != generation)
        co_return;
    co_await window.show();
    co_await _renegotiateSurfaceWhileVisible();
    // Checked again because showing and resizing take time too; by now the window is up and has to
    // be hidden again.
    if (windowOpGeneration() != generation) {
        co_await window.hide();
        co_return;
    }
    co_await window.setOpacity(1);
    co_await window.focus();
}

QCoro::Task<> WindowTrayService::hideWindowOp()
{
    HostWindow &window = *_deps.hostWindow;
    co_await window.hide();
    // Cleared only once the hide has succeeded; if it throws, the flag keeps its value.
    windowVisible = false;
    co_await _endPrompt();
    // Leaves the window transparent, so whatever shows it next must set the opacity to 1, as the
    // normal and break shapes do.
    co_await window.setOpacity(0);
    co_await window.setSkipTaskbar(true);
    if (onWindowHidden)
        onWindowHidden();
}

QCoro::Task<> WindowTrayService::restoreMainWindowViewOp()
{
    HostWindow &window = *_deps.hostWindow;
    co_await window.setMinimumSize(kMinimumSize);
    co_await window.setAlwaysOnTop(false);
    co_await window.setFullScreen(false);
    // Asked after leaving full screen and settled before the resize, so the normal size is applied
    // to a window that is not maximized.
    const bool maximized = co_await window.isMaximized();
    if (maximized)
        co_await window.unmaximize();
    co_await window.setSize(fittedNormalSize());
    co_await centerWindow();
}

QCoro::Task<> WindowTrayService::restoreFromSnoozeOp()
{
    HostWindow &window = *_deps.hostWindow;
    co_await window.setMinimumSize(kMinimumSize);
    // While the prompt is up, the main window stays as the snooze left it, apart from its minimum
    // size.
    if (_promptActive)
        co_return;
    co_await window.setAlwaysOnTop(false);
    co_await window.setFullScreen(false);
    co_await window.setSize(fittedNormalSize());
}

// Covers a display with a frameless window on top of the others. It starts on the primary display
// and, once in full screen, is moved by the cursor's display before it is maximized.
QCoro::Task<> WindowTrayService::showWindowBreakOp()
{
    HostWindow &window = *_deps.hostWindow;
    WindowAppearance &appearance = *_deps.appearance;
    windowVisible = true;
    co_await window.setMinimumSize(kMinimumSize);
    const DisplayInfo primary = _deps.displays->primaryDisplay();
    co_await _endPrompt();
    co_await window.setSkipTaskbar(true);
    co_await window.setAlwaysOnTop(true);
    co_await window.setAsFrameless();
    appearance.setWindowBackgroundColorToClear();
    appearance.makeTitlebarTransparent();
    appearance.setMaskImage(QImage());
    appearance.disableShadow();
    // Needed because an earlier hide or snooze leaves the opacity at 0.
    co_await window.setOpacity(1);
    if (primary.visiblePosition)
        co_await window.setPosition(*primary.visiblePosition);
    co_await window.show();
    co_await window.focus();
    co_await window.setFullScreen(true);
    co_await centerOnCursorDisplay(window, *_deps.displays);
    co_await window.maximize();
}

QCoro::Task<> WindowTrayService::showWindowSnoozeOp(QRectF frame)
{
    HostWindow &window = *_deps.hostWindow;
    const int generation = windowOpGeneration();
    windowVisible = true;
    bool drawn = true;
    // A view that draws no frames would use up the whole wait, so it is skipped then, and drawn
    // stays true to avoid the warning. Running out of time does not stop the snooze.
    if (_deps.rootView->isDrawingFrames())
        drawn = co_await _deps.rootView->nextFrame(_deps.frameWaitLimit);
    if (!drawn)
        AppLog::warn(kWindow, QStringLiteral("no frame within 500 ms before the snooze resize"));
    // The main window is made transparent, not hidden; the prompt is opened through its own
    // channel further down.
    co_await window.setOpacity(0);
    co_await window.setSkipTaskbar(true);
    const bool fullScreen = co_await window.isFullScreen();
    if (fullScreen)
        co_await window.setFullScreen(false);
    if (windowOpGeneration() != generation)
        co_return;
    // Set before the call, so restoreFromSnooze leaves the window alone even while the prompt is
    // still opening.
    _promptActive = true;
    const QCborMap frameArgument{{QStringLiteral("x"), frame.x()},
                                 {QStringLiteral("y"), frame.y()},
                                 {QStringLiteral("width"), frame.width()},
                                 {QStringLiteral("height"), frame.height()}};
    co_await _promptChannel.invokeMethod(QStringLiteral("show"), frameArgument);
    // The prompt came up after the queue had moved on, so it is taken down again.
    if (windowOpGeneration() != generation)
        co_await _endPrompt();
}

// Called whether or not a prompt is up. The flag is cleared before the call, so it is down even if
// the channel fails, and the failure is only logged so that the caller's remaining steps still
// run.
QCoro::Task<> WindowTrayService::_endPrompt()
{
    _promptActive = false;
    try {
        const QCborValue reply = co_await _promptChannel.invokeMethod(QStringLiteral("end"));
        if (reply.isTrue())
            AppLog::warn(QStringLiteral("focus"), QStringLiteral("the snooze prompt took the foreground"));
    } catch (const std::exception &e) {
        AppLog::warn(kWindow, QStringLiteral("ending the snooze prompt failed"), errorText(e));
    }
}

QCoro::Task<> WindowTrayService::centerWindow() { return centerOnPrimaryDisplay(*_deps.hostWindow, *_deps.displays); }

// Makes the size really change and change back, for example 1200 x 800 to 1200 x 801 and back,
// because setting the same size might have no effect. It must run after the window is shown. A
// failure goes to the console and the show continues.
QCoro::Task<> WindowTrayService::_renegotiateSurfaceWhileVisible()
{
    HostWindow &window = *_deps.hostWindow;
    try {
        const QSizeF size = co_await window.getSize();
        co_await window.setSize(QSizeF(size.width(), size.height() + 1));
        co_await window.setSize(size);
    } catch (const std::exception &e) {
        consoleLine(QStringLiteral("⚠️ Surface renegotiation after show failed: %1").arg(errorText(e)));
    }
}

// Not awaited, as the window's signal can't wait for the navigation and the queued hide.
void WindowTrayService::onWindowClose() { detach(closeToTray()); }
void WindowTrayService::onWindowMaximize() { consoleLine(QStringLiteral("🪟 Window maximized")); }
void WindowTrayService::onWindowUnmaximize() { consoleLine(QStringLiteral("🪟 Window unmaximized")); }
void WindowTrayService::onWindowRestore() { consoleLine(QStringLiteral("🪟 Window restored")); }
void WindowTrayService::onWindowMinimize() { consoleLine(QStringLiteral("🪟 Window minimized")); }

} // namespace lumivanta
