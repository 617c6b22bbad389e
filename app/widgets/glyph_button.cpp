/*
 * Sizes and paints a round icon button on top of TapTarget, which supplies the tap state and the
 * ink. Setters for the look ask for a repaint, those for the dimensions ask the layout to read
 * sizeHint again.
 */
#include "app/widgets/glyph_button.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace lumivanta {

GlyphButton::GlyphButton(QString icon, qreal iconSize, QWidget *parent)
    : TapTarget(parent), _icon(std::move(icon)), _iconSize(iconSize)
{
    // Keeps layouts from stretching the button beyond its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GlyphButton::setIcon(const QString &icon)
{
    _icon = icon;
    update();
}

void GlyphButton::setColour(std::optional<QColor> colour)
{
    _colour = colour;
    update();
}

void GlyphButton::setColourRole(QColor ColorScheme::*role)
{
    _colourRole = role;
    update();
}

void GlyphButton::setPadding(qreal padding)
{
    _padding = padding;
    updateGeometry();
}

void GlyphButton::setMinimumEdge(int edge)
{
    _minimumEdge = edge;
    updateGeometry();
}

QColor GlyphButton::glyphColour() const
{
    const ColorScheme &c = currentTheme().colors;
    // The disabled look comes first and overrides both the role and the fixed colour.
    if (!isTappable())
        return withOpacity(c.onSurface, 0.38);
    if (_colourRole)
        return c.*_colourRole;
    return _colour.value_or(c.onSurfaceVariant);
}

QSize GlyphButton::sizeHint() const
{
    // An icon of 16 with padding 4 needs 24, so a minimum edge of 28 wins; with padding 8 it needs
    // 32 and the minimum has no effect.
    const int edge = std::max(_minimumEdge, qCeil(_iconSize + 2 * _padding));
    return QSize(edge, edge);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // The ink circle takes the shorter side and stays centred, even if the widget is not square.
    const qreal edge = std::min(box.width(), box.height());
    QPainterPath circle;
    circle.addEllipse(QRectF(box.center() - QPointF(edge / 2, edge / 2), QSizeF(edge, edge)));
    paintInk(p, circle, currentTheme().colors.onSurface);
    drawGlyph(p, box, _icon, _iconSize, glyphColour());
}

} // namespace lumivanta
