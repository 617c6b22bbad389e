/*
 * Drives an X11HostWindow over a plain frameless widget and compares what the wrapper reports with
 * the state of the widget itself. Each operation is waited for before the next one, so every check
 * sees a finished step. The widget is declared before the wrapper and so outlives it.
 */
#include "core/errors.h"
#include "platform/window_buttons.h"
#include "platform/x11_host_window.h"
#include "tests/support/wait.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumivanta;

TEST(X11HostWindow, minimising_and_restoring_a_hidden_window_leave_it_hidden)
{
    QWidget widget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    X11HostWindow window(&widget, true);
    test::wait(window.waitUntilReadyToShow());

    // While the window is hidden, the wrapper alone remembers that it is minimised; the widget's
    // own state must not change.
    test::wait(window.minimize());
    EXPECT_TRUE(test::wait(window.isMinimized()));
    EXPECT_FALSE(widget.windowState() & Qt::WindowMinimized) << "the minimised state reached the hidden window";
    test::wait(window.restore());
    // In Qt, showFullScreen() and showMaximized() make a widget visible, so these round trips
    // check that changing the state of a hidden window does not show it.
    test::wait(window.setFullScreen(true));
    test::wait(window.setFullScreen(false));
    test::wait(window.maximize());
    test::wait(window.unmaximize());
    EXPECT_FALSE(test::wait(window.isMinimized()));
    EXPECT_FALSE(widget.isVisible());
    EXPECT_FALSE(test::wait(window.isVisible()));

    // Minimised once more while hidden, so that show() has a remembered state to clear.
    test::wait(window.minimize());
    test::wait(window.show());
    EXPECT_TRUE(widget.isVisible());
    EXPECT_FALSE(test::wait(window.isMinimized())) << "showing a window restores it";
    test::wait(window.hide());
    EXPECT_FALSE(widget.isVisible());
}

TEST(X11HostWindow, prevented_close_only_raises_the_close_event)
{
    QWidget widget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    X11HostWindow window(&widget, false);
    QSignalSpy closes(&window, &HostWindow::closeRequested);
    test::wait(window.show());
    // With prevention on, close() emits the signal and leaves the widget open. With it off, the
    // signal comes again and the widget closes, hence two emissions in all.
    test::wait(window.setPreventClose(true));
    test::wait(window.close());
    EXPECT_TRUE(widget.isVisible());
    test::wait(window.setPreventClose(false));
    test::wait(window.close());
    EXPECT_FALSE(widget.isVisible());
    EXPECT_EQ(closes.count(), 2);
}

TEST(X11HostWindow, geometry_buttons_and_states)
{
    QWidget widget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    X11HostWindow window(&widget, true);
    // Fractions are rounded to the nearest pixel, not cut off: 640.4 becomes 640 and 480.6 becomes
    // 481.
    test::wait(window.setSize(QSizeF(640.4, 480.6)));
    EXPECT_EQ(test::wait(window.getSize()), QSizeF(640, 481));
    test::wait(window.setPosition(QPointF(30, 40)));
    EXPECT_EQ(test::wait(window.getPosition()), QPointF(30, 40));
    // An infinite width has no whole pixel value and is refused with an error.
    EXPECT_THROW(test::wait(window.setSize(QSizeF(qInf(), 10))), AppError);

    EXPECT_TRUE(window.windowButtonsShown());
    test::wait(window.setAsFrameless());
    EXPECT_FALSE(window.windowButtonsShown());
    // The second argument asks for the buttons, which return although the window keeps its
    // frameless flag.
    test::wait(window.setTitleBarStyle(TitleBarStyle::hidden, true));
    EXPECT_TRUE(window.windowButtonsShown());
    EXPECT_TRUE(widget.windowFlags() & Qt::FramelessWindowHint);

    // Content put into the window later stays below the buttons.
    auto *content = new QWidget(&widget);
    // Qt keeps child widgets in stacking order with the topmost last, and a new child is added at
    // the end. The buttons must therefore have moved above it already, with no wait in between.
    const QObjectList children = widget.children();
    EXPECT_NE(dynamic_cast<WindowButtons *>(children.last()), nullptr);
    EXPECT_NE(children.last(), content);

    test::wait(window.setSkipTaskbar(true));
    test::wait(window.setAlwaysOnTop(true));
    EXPECT_TRUE(window.skipTaskbar() && window.alwaysOnTop());
    // Opacity runs from 0 to 1, so 2 ends up as 1.
    test::wait(window.setOpacity(2));
    EXPECT_EQ(widget.windowOpacity(), 1.0);
}
