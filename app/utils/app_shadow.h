#pragma once
// Shadow tokens: black, no spread, offset and blur in logical pixels.
#include "app/utils/app_color.h"

#include <QList>
#include <QPointF>

namespace lumivanta {

struct BoxShadow
{
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
};

// Which shadow token a component casts.
enum class Elevation { resting, floating };

struct AppShadow
{
    static QList<BoxShadow> resting(Brightness b)
    {
        const bool light = b == Brightness::light;
        return {{hexColor(0x000000, light ? 6 : 34), QPointF(0, 2), 10}};
    }
    // The large soft shadow first, then the close one.
    static QList<BoxShadow> floating(Brightness b)
    {
        const bool light = b == Brightness::light;
        return {{hexColor(0x000000, light ? 16 : 60), QPointF(0, 16), 40},
                {hexColor(0x000000, light ? 6 : 40), QPointF(0, 2), 8}};
    }
    static QList<BoxShadow> of(Elevation e, Brightness b) { return e == Elevation::resting ? resting(b) : floating(b); }
};

} // namespace lumivanta
