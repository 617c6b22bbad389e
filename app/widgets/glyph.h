#pragma once
// Drawing an icon of the icon font.
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumivanta {

// Draws the glyph `name` at `pixelSize`, centred in `box`; an unknown name draws nothing.
void drawGlyph(QPainter &painter, const QRectF &box, const QString &name, qreal pixelSize, const QColor &colour);

} // namespace lumivanta
