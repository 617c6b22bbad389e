#pragma once
// The displays, in logical pixels relative to the primary display's top-left corner.
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lumivanta {

struct DisplayInfo
{
    QString id;
    QString name;
    QSizeF size;                            // full size
    std::optional<QPointF> visiblePosition; // top-left of the area not taken by panels
    std::optional<QSizeF> visibleSize;
    double scaleFactor = 1.0;
};

class Displays
{
public:
    virtual ~Displays() = default;
    // Throws AppError when there is no display.
    virtual DisplayInfo primaryDisplay() = 0;
    virtual QList<DisplayInfo> allDisplays() = 0;
    virtual QPointF cursorScreenPoint() = 0;
};

} // namespace lumivanta
