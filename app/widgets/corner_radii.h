#pragma once
// Radii of the four corners of a box, and the outline they give.
#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace lumivanta {

struct CornerRadii
{
    qreal topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    static constexpr CornerRadii all(qreal r) { return {r, r, r, r}; }
    constexpr qreal largest() const { return std::max({topLeft, topRight, bottomRight, bottomLeft}); }
    constexpr bool operator==(const CornerRadii &) const = default;
};

// The outline of `box` with the given corners; radii larger than half a side are reduced to it,
// so 999 makes a pill.
QPainterPath roundedPath(const QRectF &box, const CornerRadii &radii);

} // namespace lumivanta
