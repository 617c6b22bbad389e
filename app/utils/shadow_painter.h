#pragma once
// Soft box shadows painted in software: the rounded box is blurred with a Gaussian whose sigma
// follows the blur radius (sigma = 0.57735 × blur + 0.5). Blurred masks are cached.
#include "app/utils/app_shadow.h"

#include <QMargins>
#include <QRectF>

class QPainter;

namespace lumivanta {

// How far the shadows reach beyond their box on each side.
QMargins shadowExtent(const QList<BoxShadow> &shadows);

// Paints the shadows of a box with rounded corners, in list order (the first lies lowest).
void drawBoxShadows(QPainter &painter, const QRectF &box, qreal radius, const QList<BoxShadow> &shadows);

} // namespace lumivanta
