/*
 * Draws a glyph through drawGlyph(), either into a widget at each paint or once into a pixmap that
 * becomes a QIcon.
 */
#include "app/widgets/glyph_view.h"

#include "app/widgets/glyph.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace lumivanta {

GlyphView::GlyphView(QString icon, qreal pixelSize, QColor colour, QWidget *parent)
    : QWidget(parent), _icon(std::move(icon)), _size(pixelSize), _colour(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks pass through to the widget underneath, so a glyph does not block a tappable parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GlyphView::setIcon(const QString &icon)
{
    _icon = icon;
    update();
}

void GlyphView::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

// Rounded up so that a fractional size is not cut: 17.5 asks for 18.
QSize GlyphView::sizeHint() const { return QSize(qCeil(_size), qCeil(_size)); }

void GlyphView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, QRectF(rect()), _icon, _size, _colour);
}

QIcon glyphIcon(const QString &name, int pixelSize, const QColor &colour, qreal devicePixelRatio)
{
    // Size 20 at ratio 2 makes 40 × 40 device pixels, while the drawing below still uses 20 × 20.
    QPixmap pixmap(qCeil(pixelSize * devicePixelRatio), qCeil(pixelSize * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlyph(p, QRectF(0, 0, pixelSize, pixelSize), name, pixelSize, colour);
    // The painter must release the pixmap before the icon takes it over.
    p.end();
    return QIcon(pixmap);
}

} // namespace lumivanta
