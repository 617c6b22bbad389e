/*
 * Looks up a named glyph and draws it as centred text, leaving the painter's font and pen as they
 * were.
 */
#include "app/widgets/glyph.h"

#include "app/utils/lucide_icons.h"

#include <QPainter>
#include <QtMath>

namespace lumivanta {

void drawGlyph(QPainter &painter, const QRectF &box, const QString &name, qreal pixelSize, const QColor &colour)
{
    const QString glyph = LucideIcons::glyph(name);
    if (glyph.isEmpty())
        return;
    painter.save();
    // The size is rounded to a whole number, so 15.5 becomes 16.
    painter.setFont(LucideIcons::font(qRound(pixelSize)));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, glyph);
    painter.restore();
}

} // namespace lumivanta
