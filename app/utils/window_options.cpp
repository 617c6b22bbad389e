/*
 * Builds two option presets and applies a set of options to a window in one fixed sequence. An
 * absent optional leaves that property alone, while full-screen, maximized and minimized states
 * are left whatever the options say. An exception from any step ends the sequence, so later
 * options and the ready step are skipped.
 */
#include "app/utils/window_options.h"

#include "app/utils/window_centering.h"

namespace lumivanta {

WindowOptions WindowOptions::mainWindow(bool darkMode)
{
    WindowOptions o;
    o.minimumSize = QSizeF(400, 140);
    // QColor ignores the alpha byte of a plain QRgb, so both backgrounds are opaque.
    o.backgroundColor = darkMode ? QColor(0xFF0F1116u) : QColor(0xFFEDF0F6u);
    o.skipTaskbar = true;
    o.title = QStringLiteral("Lumivanta");
    return o;
}

WindowOptions WindowOptions::breakOverlay(std::optional<QPointF> position)
{
    WindowOptions o;
    o.size = QSizeF(1200, 800);
    o.center = true;
    // Without a position, the overlay is centred on the display under the cursor.
    o.centerAt = position;
    o.alwaysOnTop = true;
    o.fullScreen = true;
    o.backgroundColor = QColor(Qt::transparent);
    o.skipTaskbar = true;
    o.title = QStringLiteral("Break Time!");
    o.titleBarStyle = TitleBarStyle::hidden;
    o.windowButtonsVisible = false;
    return o;
}

QCoro::Task<> applyWindowOptionsWhenReady(HostWindow &window, Displays &displays, WindowOptions options,
                                          std::function<void()> readyStep)
{
    co_await window.waitUntilReadyToShow();
    if (options.titleBarStyle)
        co_await window.setTitleBarStyle(*options.titleBarStyle, options.windowButtonsVisible);
    // Returns the window to its normal state before size and position are set.
    const bool fullScreen = co_await window.isFullScreen();
    if (fullScreen)
        co_await window.setFullScreen(false);
    const bool maximized = co_await window.isMaximized();
    if (maximized)
        co_await window.unmaximize();
    const bool minimized = co_await window.isMinimized();
    if (minimized)
        co_await window.restore();
    // Must precede centring, which reads the window's current size: 1200 x 800 in a 1920 x 1080
    // area at the origin lands at (360, 140).
    if (options.size)
        co_await window.setSize(*options.size);
    if (options.center && options.centerAt)
        co_await centerOnDisplayAt(window, displays, *options.centerAt);
    else if (options.center)
        co_await centerOnCursorDisplay(window, displays);
    if (options.minimumSize)
        co_await window.setMinimumSize(*options.minimumSize);
    // Tests presence, not value: a stored false is still applied.
    if (options.alwaysOnTop)
        co_await window.setAlwaysOnTop(*options.alwaysOnTop);
    if (options.fullScreen)
        co_await window.setFullScreen(*options.fullScreen);
    if (options.backgroundColor)
        co_await window.setBackgroundColor(*options.backgroundColor);
    if (options.skipTaskbar)
        co_await window.setSkipTaskbar(*options.skipTaskbar);
    if (options.title)
        co_await window.setTitle(*options.title);
    if (readyStep)
        readyStep();
}

} // namespace lumivanta
