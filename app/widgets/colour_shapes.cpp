/*
 * Paints small fixed-size decorations straight from values stored at construction, apart from the
 * hairline, which asks the current theme for its colour at each paint and so follows a theme
 * change on the next repaint.
 */
#include "app/widgets/colour_shapes.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace lumivanta {

ColourShape::ColourShape(QColor colour, int edge, qreal radius, QWidget *parent)
    : QWidget(parent), _colour(colour), _radius(radius)
{
    setFixedSize(edge, edge);
}

void ColourShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the fill covers exactly the widget's rectangle; an outline would straddle its
    // edge and be cut off.
    p.setPen(Qt::NoPen);
    p.setBrush(_colour);
    p.drawRoundedRect(QRectF(rect()), _radius, _radius);
}

Hairline::Hairline(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

void Hairline::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppColor::hairlineSoft(currentTheme().brightness));
}

GlyphDisc::GlyphDisc(QString icon, QColor colour, int diameter, qreal glyphSize, qreal fillOpacity, QWidget *parent)
    : QWidget(parent), _icon(std::move(icon)), _colour(colour), _glyphSize(glyphSize), _fillOpacity(fillOpacity)
{
    setFixedSize(diameter, diameter);
}

void GlyphDisc::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(_colour, _fillOpacity));
    p.drawEllipse(QRectF(rect()));
    drawGlyph(p, QRectF(rect()), _icon, _glyphSize, _colour);
}

TextChip::TextChip(QString text, QColor fill, QColor textColour, QFont font, qreal radius, QWidget *parent)
    : QWidget(parent), _text(std::move(text)), _fill(fill), _textColour(textColour), _font(std::move(font)), _radius(radius)
{
    // Fixed in both directions, so a layout gives the chip its sizeHint() and neither stretches
    // nor squeezes it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TextChip::sizeHint() const
{
    const QFontMetrics m(_font);
    // Leaves 9 px on either side of the text and 4 px above and below: a font 16 px high gives a
    // chip of 24 px.
    return QSize(m.horizontalAdvance(_text) + 18, m.height() + 8);
}

void TextChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_fill);
    // Caps the radius at half the height, so a radius of 999 on a chip 24 px high becomes 12 and
    // gives round ends.
    const qreal r = std::min<qreal>(_radius, height() / 2.0);
    p.drawRoundedRect(QRectF(rect()), r, r);
    p.setPen(_textColour);
    p.setFont(_font);
    p.drawText(rect(), Qt::AlignCenter, _text);
}

} // namespace lumivanta
