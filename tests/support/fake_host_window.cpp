/*
 * Simulates a window whose state changes only when a call completes. Operations that change state
 * first await step, which records the call, waits for any configured delay and may throw; the
 * field is assigned after that. A slow call therefore shows the old state while it waits, and a
 * failed one leaves that state in place. The state queries answer at once and leave no record,
 * except getSize, which also goes through step.
 */
#include "tests/support/fake_host_window.h"

#include "core/errors.h"

#include <QCoroTimer>

namespace lumivanta::test {

namespace {
QString flag(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

// Whole numbers print without decimals, so 1200.0 by 800.0 gives "1200x800". Keys in delays must
// match this form exactly.
QString text(QSizeF s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
QString text(QPointF p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

// Both texts are taken by value, so the coroutine owns them while it is suspended.
QCoro::Task<> FakeHostWindow::step(QString method, QString entry)
{
    // Recorded before the wait and the failure, so the timeline shows the order in which calls
    // began and includes those that throw.
    _timeline.add(entry);
    // The exact call wins over the method name. With "setSize" at 50 ms and "setSize(1200x801)" at
    // 200 ms, a call with 1200x801 waits 200 and one with 800x600 waits 50. With neither key the
    // result is -1, and the call does not suspend.
    const std::chrono::milliseconds delay = delays.value(entry, delays.value(method, std::chrono::milliseconds(-1)));
    // A delay of 0 still goes through the event loop, unlike having no delay at all.
    if (delay.count() >= 0)
        co_await QCoro::sleepFor(delay);
    // Read after the wait, so a test can set or clear the failure while the call is pending. An
    // empty name matches no method.
    if (method == failing)
        throw AppError(QStringLiteral("%1 failed").arg(method));
}

QCoro::Task<> FakeHostWindow::ensureInitialized()
{
    // Counted before the step, so failed attempts count too.
    ++initializations;
    co_await step(QStringLiteral("ensureInitialized"), QStringLiteral("ensureInitialized()"));
}
QCoro::Task<> FakeHostWindow::waitUntilReadyToShow()
{
    co_await step(QStringLiteral("waitUntilReadyToShow"), QStringLiteral("waitUntilReadyToShow()"));
}
QCoro::Task<> FakeHostWindow::show()
{
    co_await step(QStringLiteral("show"), QStringLiteral("show()"));
    visible = true;
    // Showing also brings the window back from being minimized.
    minimizedState = false;
}
QCoro::Task<> FakeHostWindow::hide()
{
    co_await step(QStringLiteral("hide"), QStringLiteral("hide()"));
    visible = false;
}
// Minimizing leaves the visible field true, so restore() alone makes this answer true again.
QCoro::Task<bool> FakeHostWindow::isVisible() { co_return visible && !minimizedState; }
QCoro::Task<> FakeHostWindow::focus() { co_await step(QStringLiteral("focus"), QStringLiteral("focus()")); }
QCoro::Task<> FakeHostWindow::setOpacity(double value)
{
    co_await step(QStringLiteral("setOpacity"), QStringLiteral("setOpacity(%1)").arg(value));
    opacity = value;
}
QCoro::Task<QSizeF> FakeHostWindow::getSize()
{
    co_await step(QStringLiteral("getSize"), QStringLiteral("getSize()"));
    // Read after the wait, so a setSize that completes meanwhile is reflected in the answer.
    co_return size;
}
QCoro::Task<> FakeHostWindow::setSize(QSizeF value)
{
    co_await step(QStringLiteral("setSize"), QStringLiteral("setSize(%1)").arg(text(value)));
    size = value;
}
QCoro::Task<> FakeHostWindow::setMinimumSize(QSizeF value)
{
    co_await step(QStringLiteral("setMinimumSize"), QStringLiteral("setMinimumSize(%1)").arg(text(value)));
    minimumSize = value;
}
QCoro::Task<QPointF> FakeHostWindow::getPosition() { co_return position; }
QCoro::Task<> FakeHostWindow::setPosition(QPointF value)
{
    co_await step(QStringLiteral("setPosition"), QStringLiteral("setPosition(%1)").arg(text(value)));
    position = value;
}
QCoro::Task<bool> FakeHostWindow::isFullScreen() { co_return fullScreen; }
QCoro::Task<> FakeHostWindow::setFullScreen(bool on)
{
    co_await step(QStringLiteral("setFullScreen"), QStringLiteral("setFullScreen(%1)").arg(flag(on)));
    fullScreen = on;
}
QCoro::Task<bool> FakeHostWindow::isMaximized() { co_return maximizedState; }
QCoro::Task<> FakeHostWindow::maximize()
{
    co_await step(QStringLiteral("maximize"), QStringLiteral("maximize()"));
    maximizedState = true;
}
QCoro::Task<> FakeHostWindow::unmaximize()
{
    co_await step(QStringLiteral("unmaximize"), QStringLiteral("unmaximize()"));
    maximizedState = false;
}
QCoro::Task<bool> FakeHostWindow::isMinimized() { co_return minimizedState; }
QCoro::Task<> FakeHostWindow::minimize()
{
    co_await step(QStringLiteral("minimize"), QStringLiteral("minimize()"));
    minimizedState = true;
}
QCoro::Task<> FakeHostWindow::restore()
{
    co_await step(QStringLiteral("restore"), QStringLiteral("restore()"));
    // Clears only the minimized state; a window that was maximized stays so.
    minimizedState = false;
}
QCoro::Task<> FakeHostWindow::setAlwaysOnTop(bool on)
{
    co_await step(QStringLiteral("setAlwaysOnTop"), QStringLiteral("setAlwaysOnTop(%1)").arg(flag(on)));
    alwaysOnTop = on;
}
QCoro::Task<> FakeHostWindow::setSkipTaskbar(bool skip)
{
    co_await step(QStringLiteral("setSkipTaskbar"), QStringLiteral("setSkipTaskbar(%1)").arg(flag(skip)));
    skipTaskbar = skip;
}
QCoro::Task<> FakeHostWindow::setTitleBarStyle(TitleBarStyle style, bool windowButtonsVisible)
{
    const QString name = style == TitleBarStyle::hidden ? QStringLiteral("hidden") : QStringLiteral("normal");
    co_await step(QStringLiteral("setTitleBarStyle"),
                  QStringLiteral("setTitleBarStyle(%1, buttons %2)").arg(name, flag(windowButtonsVisible)));
    // Buttons count as visible only with the hidden style: (normal, true) is recorded as "buttons
    // true" but leaves buttonsVisible false.
    frameless = style == TitleBarStyle::hidden;
    buttonsVisible = frameless && windowButtonsVisible;
}
QCoro::Task<> FakeHostWindow::setAsFrameless()
{
    co_await step(QStringLiteral("setAsFrameless"), QStringLiteral("setAsFrameless()"));
    frameless = true;
    buttonsVisible = false;
}
QCoro::Task<> FakeHostWindow::setPreventClose(bool prevent)
{
    co_await step(QStringLiteral("setPreventClose"), QStringLiteral("setPreventClose(%1)").arg(flag(prevent)));
    preventClose = prevent;
}
QCoro::Task<bool> FakeHostWindow::isPreventClose() { co_return preventClose; }
QCoro::Task<> FakeHostWindow::close()
{
    co_await step(QStringLiteral("close"), QStringLiteral("close()"));
    // Emitted even when closing is prevented, and before preventClose is read, so a directly
    // connected handler can still change the outcome. When prevented, the window stays visible.
    Q_EMIT closeRequested();
    if (!preventClose)
        visible = false;
}
QCoro::Task<> FakeHostWindow::setBackgroundColor(QColor color)
{
    // The color is recorded with its alpha first, in lower case: opaque red is "#ffff0000".
    co_await step(QStringLiteral("setBackgroundColor"),
                  QStringLiteral("setBackgroundColor(%1)").arg(color.name(QColor::HexArgb)));
    background = color;
}
QCoro::Task<> FakeHostWindow::setTitle(QString value)
{
    co_await step(QStringLiteral("setTitle"), QStringLiteral("setTitle(%1)").arg(value));
    title = value;
}
QCoro::Task<> FakeHostWindow::startDragging() { co_await step(QStringLiteral("startDragging"), QStringLiteral("startDragging()")); }

} // namespace lumivanta::test
