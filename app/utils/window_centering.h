#pragma once
// Placing this runtime's window in the middle of a display.
#include "platform/displays.h"
#include "platform/host_window.h"

namespace lumivanta {

// Centres the window on the first display whose rectangle (visible position, full size) holds
// the cursor, else on the primary display; fails when the displays or the window cannot be read.
QCoro::Task<> centerOnCursorDisplay(HostWindow &window, Displays &displays);
// The same for the display that holds `point`.
QCoro::Task<> centerOnDisplayAt(HostWindow &window, Displays &displays, QPointF point);

// Centres the window in the primary display's visible area. Never fails: an unusable size or
// position, or any failure, is written to the console and the window is centred on the display
// under the cursor instead.
QCoro::Task<> centerOnPrimaryDisplay(HostWindow &window, Displays &displays);

} // namespace lumivanta
