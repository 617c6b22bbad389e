#include "platform/x11_host_window.h"

#include "core/detach.h"
#include "core/errors.h"
#include "platform/qt_displays.h"
#include "platform/window_background.h"
#include "platform/window_buttons.h"
#include "platform/x11_window_states.h"

#include <QCloseEvent>
#include <QCoroTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cmath>

namespace lumivanta {

namespace {
// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -10.5 gives -11. The check
// comes first because lround has no specified result for NaN, infinity or a value out of range.
int pixels(double v)
{
    if (!std::isfinite(v) || std::abs(v) > 1e6)
        throw AppError(QStringLiteral("invalid window coordinate: %1").arg(v));
    return int(std::lround(v));
}
} // namespace

X11HostWindow::X11HostWindow(QWidget *window, bool windowButtonsVisible) : _window(window)
{
    window->installEventFilter(this);
    // The filter is already installed here, so the buttons' own ChildAdded event arrives while
    // _buttons is still null and is ignored. The window owns the buttons as their parent.
    _buttons = new WindowButtons(window, {[this] { detach(close()); },
                                          [this] { detach(minimize()); },
                                          [this] {
                                              if (minimizedNow())
                                                  return;
                                              const bool zoomed = this->window().windowState() & Qt::WindowMaximized;
                                              detach(zoomed ? unmaximize() : maximize());
                                          }});
    _buttons->setVisible(windowButtonsVisible);
    _buttons->raise();
}

QWidget &X11HostWindow::window() const
{
    if (!_window)
        throw AppError(QStringLiteral("the window is gone"));
    return *_window;
}

X11WindowStates &X11HostWindow::states()
{
    QWidget &w = window();
    // windowHandle is null until the native window exists; winId creates it.
    w.winId();
    if (!_states || _statesOwner != w.windowHandle()) {
        const X11WindowStates::States wanted = _states ? _states->states() : X11WindowStates::States();
        _states = new X11WindowStates(w.windowHandle());
        _statesOwner = w.windowHandle();
        _states->set(wanted, true);
    }
    return *_states;
}

bool X11HostWindow::windowButtonsShown() const { return _buttons && !_buttons->isHidden(); }

// While the widget is hidden, minimize and restore touch only the separate flag, so that flag
// answers instead of Qt's state.
bool X11HostWindow::minimizedNow() const
{
    const QWidget &w = window();
    return w.isVisible() ? bool(w.windowState() & Qt::WindowMinimized) : _minimizedWhileHidden;
}

// Callers pass the full set of states they want. For a hidden window that Qt holds as minimised, a
// call to maximize yields minimised plus maximised, so only the new bit changes.
void X11HostWindow::applyWindowStates(Qt::WindowStates wanted)
{
    QWidget &w = window();
    // Leaving the minimised state maps the window on X11: a hidden window keeps whatever it had.
    if (!w.isVisible())
        wanted = (wanted & ~Qt::WindowMinimized) | (w.windowState() & Qt::WindowMinimized);
    if (wanted != w.windowState())
        w.setWindowState(wanted);
}

void X11HostWindow::setFrameless(bool on)
{
    QWidget &w = window();
    if (bool(w.windowFlags() & Qt::FramelessWindowHint) == on)
        return;
    const bool visible = w.isVisible();
    w.setWindowFlag(Qt::FramelessWindowHint, on); // recreates the native window, hidden
    // Changing the flags hides the widget, so one that was visible is shown again and a hidden one
    // stays hidden.
    if (visible)
        w.show();
}

QCoro::Task<> X11HostWindow::ensureInitialized()
{
    states();
    co_return;
}

QCoro::Task<> X11HostWindow::waitUntilReadyToShow()
{
    states();
    // Even a zero-length timer suspends, so the caller resumes from the event loop and not within
    // the same call.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

QCoro::Task<> X11HostWindow::show()
{
    QWidget &w = window();
    // The states object must be watching the QWindow before it is shown, because it writes its
    // properties on the show event.
    states();
    if (w.windowState() & Qt::WindowMinimized)
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    _minimizedWhileHidden = false;
    w.show();
    w.raise();
    co_return;
}

QCoro::Task<> X11HostWindow::hide()
{
    QWidget &w = window();
    // Only a visible window's state is recorded: a second hide must not overwrite what minimize or
    // restore noted while the window was hidden.
    if (w.isVisible())
        _minimizedWhileHidden = w.windowState() & Qt::WindowMinimized;
    w.hide();
    co_return;
}

QCoro::Task<bool> X11HostWindow::isVisible() { co_return window().isVisible() && !minimizedNow(); }

QCoro::Task<> X11HostWindow::focus()
{
    QWidget &w = window();
    w.raise();
    w.activateWindow();
    co_return;
}

QCoro::Task<> X11HostWindow::setOpacity(double opacity)
{
    // NaN and infinity become fully opaque, since clamp alone would let NaN through; 1.7 becomes 1
    // and -0.2 becomes 0.
    window().setWindowOpacity(std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0);
    co_return;
}

QCoro::Task<QSizeF> X11HostWindow::getSize() { co_return QSizeF(window().size()); }

QCoro::Task<> X11HostWindow::setSize(QSizeF size)
{
    QWidget &w = window();
    const QSize wanted(pixels(size.width()), pixels(size.height()));
    // A size asks for a normal window. The window manager holds a maximised one at the size of
    // its screen while Qt lays the content out at the size asked for, leaving the rest unpainted.
    if (w.windowState() & Qt::WindowMaximized)
        applyWindowStates(w.windowState() & ~Qt::WindowMaximized);
    states().leaveMaximized();
    w.resize(wanted);
    co_return;
}

QCoro::Task<> X11HostWindow::setMinimumSize(QSizeF size)
{
    window().setMinimumSize(pixels(size.width()), pixels(size.height()));
    co_return;
}

// Positions are relative to the primary display: with its origin at (1920, 0), a window at (2000,
// 50) reports (80, 50). setPosition adds the origin back.
QCoro::Task<QPointF> X11HostWindow::getPosition() { co_return QPointF(window().pos() - primaryDisplayOrigin()); }

QCoro::Task<> X11HostWindow::setPosition(QPointF topLeft)
{
    // The window manager places a full-screen window; moving it would end full screen on X11.
    if (window().windowState() & Qt::WindowFullScreen)
        co_return;
    window().move(primaryDisplayOrigin() + QPoint(pixels(topLeft.x()), pixels(topLeft.y())));
    co_return;
}

QCoro::Task<bool> X11HostWindow::isFullScreen() { co_return bool(window().windowState() & Qt::WindowFullScreen); }

QCoro::Task<> X11HostWindow::setFullScreen(bool on)
{
    const Qt::WindowStates s = window().windowState();
    // Only the full-screen bit changes, so a maximised window is still marked maximised when full
    // screen ends.
    applyWindowStates(on ? s | Qt::WindowFullScreen : s & ~Qt::WindowFullScreen);
    co_return;
}

QCoro::Task<bool> X11HostWindow::isMaximized() { co_return bool(window().windowState() & Qt::WindowMaximized); }

QCoro::Task<> X11HostWindow::maximize()
{
    applyWindowStates(window().windowState() | Qt::WindowMaximized);
    co_return;
}

QCoro::Task<> X11HostWindow::unmaximize()
{
    applyWindowStates(window().windowState() & ~Qt::WindowMaximized);
    co_return;
}

QCoro::Task<bool> X11HostWindow::isMinimized() { co_return minimizedNow(); }

QCoro::Task<> X11HostWindow::minimize()
{
    QWidget &w = window();
    if (w.isVisible())
        w.setWindowState(w.windowState() | Qt::WindowMinimized);
    else
        _minimizedWhileHidden = true;
    co_return;
}

QCoro::Task<> X11HostWindow::restore()
{
    QWidget &w = window();
    if (!w.isVisible())
        _minimizedWhileHidden = false;
    else if (w.windowState() & Qt::WindowMinimized)
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    co_return;
}

QCoro::Task<> X11HostWindow::setAlwaysOnTop(bool on)
{
    _alwaysOnTop = on;
    states().set(X11WindowStates::above, on);
    co_return;
}

QCoro::Task<> X11HostWindow::setSkipTaskbar(bool skip)
{
    _skipTaskbar = skip;
    // Both bits change in one call, so X11WindowStates can pack them into one client message.
    states().set(X11WindowStates::skipTaskbar | X11WindowStates::skipPager, skip);
    co_return;
}

QCoro::Task<> X11HostWindow::setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible)
{
    setFrameless(style == TitleBarStyle::hidden);
    if (_buttons) {
        // With a title bar in place the drawn buttons stay hidden whatever windowButtonsVisible
        // says; they would duplicate the window manager's own.
        _buttons->setVisible(style == TitleBarStyle::hidden && windowButtonsVisible);
        _buttons->raise();
    }
    co_return;
}

QCoro::Task<> X11HostWindow::setAsFrameless()
{
    setFrameless(true);
    if (_buttons)
        _buttons->hide();
    co_return;
}

QCoro::Task<> X11HostWindow::setPreventClose(bool prevent)
{
    _preventClose = prevent;
    co_return;
}

QCoro::Task<bool> X11HostWindow::isPreventClose() { co_return _preventClose; }

QCoro::Task<> X11HostWindow::close()
{
    // QWidget::close sends a close event, so the event filter and _preventClose apply here just as
    // they do to a close from the window manager.
    window().close();
    co_return;
}

QCoro::Task<> X11HostWindow::setBackgroundColor(QColor color)
{
    setWindowBackground(&window(), color);
    co_return;
}

QCoro::Task<> X11HostWindow::setTitle(QString title)
{
    window().setWindowTitle(title);
    co_return;
}

QCoro::Task<> X11HostWindow::startDragging()
{
    QWidget &w = window();
    if (w.windowHandle())
        w.windowHandle()->startSystemMove();
    co_return;
}

bool X11HostWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A null _window matches no watched object, so _window is valid in the cases below.
    if (watched != _window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // The signal goes out even when the close is then refused. _preventClose is read after it,
        // so a directly connected slot can still change the outcome.
        Q_EMIT closeRequested();
        if (_preventClose) {
            event->ignore();
            // Returning true keeps the event from the widget's own closeEvent, and the ignored
            // event makes QWidget::close leave the window open.
            return true;
        }
        break;
    case QEvent::WindowStateChange: {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        const Qt::WindowStates now = _window->windowState();
        // Signals fire only when a bit flips: going from maximised to maximised plus minimised
        // emits minimized alone, and the way back emits restored alone.
        const auto entered = [&](Qt::WindowState s) { return !(before & s) && (now & s); };
        const auto left = [&](Qt::WindowState s) { return (before & s) && !(now & s); };
        if (entered(Qt::WindowMaximized))
            Q_EMIT maximized();
        if (left(Qt::WindowMaximized))
            Q_EMIT unmaximized();
        if (entered(Qt::WindowMinimized))
            Q_EMIT minimized();
        if (left(Qt::WindowMinimized))
            Q_EMIT restored();
        break;
    }
    case QEvent::ChildAdded:
        // Content put into the window goes on top; the buttons stay above it.
        if (_buttons && static_cast<QChildEvent *>(event)->child() != _buttons)
            _buttons->raise();
        break;
    default:
        break;
    }
    return false;
}

} // namespace lumivanta
