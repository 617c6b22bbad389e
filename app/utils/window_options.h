#pragma once
// Options a runtime applies to its window once the window is ready to show.
#include "platform/displays.h"
#include "platform/host_window.h"

#include <QColor>
#include <QSizeF>
#include <functional>
#include <optional>

namespace lumivanta {

struct WindowOptions
{
    std::optional<QSizeF> size;
    bool center = false; // on the display that holds `centerAt`, else the one under the cursor
    std::optional<QPointF> centerAt;
    std::optional<QSizeF> minimumSize;
    std::optional<bool> alwaysOnTop;
    std::optional<bool> fullScreen;
    std::optional<QColor> backgroundColor;
    std::optional<bool> skipTaskbar;
    std::optional<QString> title;
    std::optional<TitleBarStyle> titleBarStyle;
    bool windowButtonsVisible = true;

    // The main window's options: minimum 400 x 140, background by theme, off the task switcher,
    // title "Lumivanta".
    static WindowOptions mainWindow(bool darkMode);
    // A break overlay's: 1200 x 800 centred on the display of its start position, on top, full
    // screen, transparent, off the task switcher, "Break Time!", no title bar and no buttons.
    static WindowOptions breakOverlay(std::optional<QPointF> position);
};

// Waits until the window is ready, applies the options in their fixed order and then calls
// `readyStep` without waiting for anything it starts.
QCoro::Task<> applyWindowOptionsWhenReady(HostWindow &window, Displays &displays, WindowOptions options,
                                          std::function<void()> readyStep);

} // namespace lumivanta
