/*
 * Builds a box outline clockwise from the top edge, limiting each corner radius to the range from
 * zero to half the shorter side.
 */
#include "app/widgets/corner_radii.h"

namespace lumivanta {

QPainterPath roundedPath(const QRectF &box, const CornerRadii &radii)
{
    // A 200 x 40 box caps at 20. Its sides must not be negative, because std::clamp needs an upper
    // bound no lower than zero here.
    const qreal cap = std::min(box.width(), box.height()) / 2;
    const qreal tl = std::clamp(radii.topLeft, 0.0, cap), tr = std::clamp(radii.topRight, 0.0, cap);
    const qreal br = std::clamp(radii.bottomRight, 0.0, cap), bl = std::clamp(radii.bottomLeft, 0.0, cap);
    QPainterPath path;
    if (tl == tr && tr == br && br == bl) {
        path.addRoundedRect(box, tl, tl);
        return path;
    }
    path.moveTo(box.left() + tl, box.top());
    path.lineTo(box.right() - tr, box.top());
    // arcTo() takes the full circle's bounding square and counter-clockwise angles, so -90 turns
    // clockwise.
    path.arcTo(QRectF(box.right() - 2 * tr, box.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(box.right(), box.bottom() - br);
    path.arcTo(QRectF(box.right() - 2 * br, box.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(box.left() + bl, box.bottom());
    path.arcTo(QRectF(box.left(), box.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(box.left(), box.top() + tl);
    path.arcTo(QRectF(box.left(), box.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace lumivanta
