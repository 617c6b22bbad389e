/*
 * Paints a square tile and its glyph from one colour and one edge length. The setters store a
 * value and ask for a repaint; a new edge length also asks the layout to read the size hint again.
 */
#include "app/widgets/tinted_icon_tile.h"

#include "app/utils/theme_palette.h"
#include "app/widgets/glyph.h"

#include <QPainter>
#include <QtMath>

namespace lumivanta {

TintedIconTile::TintedIconTile(QString icon, QColor colour, qreal size, QWidget *parent)
    : QWidget(parent), _icon(std::move(icon)), _colour(colour), _size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TintedIconTile::setIcon(const QString &icon)
{
    _icon = icon;
    update();
}

void TintedIconTile::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void TintedIconTile::setTileSize(qreal size)
{
    _size = size;
    updateGeometry();
    update();
}

void TintedIconTile::setOpacity(qreal opacity)
{
    if (opacity == _opacity)
        return;
    _opacity = opacity;
    update();
}

QSize TintedIconTile::sizeHint() const
{
    return QSize(qCeil(_size), qCeil(_size));
}

void TintedIconTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(_opacity);
    // Uses the exact edge, not the widget's rounded-up size: an edge of 40.5 is painted in a 41 px
    // widget.
    const QRectF tile(0, 0, _size, _size);
    const qreal r = cornerRadiusFor(_size);
    p.setPen(QPen(withOpacity(_colour, 0.24), 1));
    p.setBrush(withOpacity(_colour, 0.12));
    // The half-pixel inset keeps the 1 px border inside the tile: at 40 the path runs from 0.5 to
    // 39.5.
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
    drawGlyph(p, tile, _icon, _size / 2, _colour);
}

} // namespace lumivanta
