#pragma once
// Display queries through QScreen. The visible area is the screen's available geometry.
#include "platform/displays.h"

#include <QPoint>

namespace lumivanta {

class QtDisplays final : public Displays
{
public:
    DisplayInfo primaryDisplay() override;
    QList<DisplayInfo> allDisplays() override;
    QPointF cursorScreenPoint() override;
};

// The primary display's top-left corner in the window system's coordinates: what positions
// relative to the primary display are measured from.
QPoint primaryDisplayOrigin();

} // namespace lumivanta
