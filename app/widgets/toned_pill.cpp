/*
 * Draws a pill whose icon and label share one colour, and sizes it to fit both. The size hint and
 * the painting lay out from the same padding, icon size and gap of 6, so a change to one must be
 * made in the other. A new label alters the size, a new colour only the painting.
 */
#include "app/widgets/toned_pill.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace lumivanta {

TonedPill::TonedPill(QString icon, QString label, QColor colour, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent), _icon(std::move(icon)), _label(std::move(label)), _colour(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(std::move(onTap));
}

void TonedPill::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void TonedPill::setLabel(const QString &label)
{
    _label = label;
    updateGeometry();
    update();
}

QFont TonedPill::labelFont() const
{
    TextStyle style = currentTheme().textTheme.labelMedium;
    style.weight = 600;
    return style.tabularFont();
}

QSize TonedPill::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    // Without a label the gap goes too, leaving 10 + 14 + 10 = 34 wide.
    const qreal text = _label.isEmpty() ? 0 : metrics.horizontalAdvance(_label) + 6;
    const qreal height = std::max<qreal>(iconSize, metrics.height());
    return QSize(qCeil(padding.left() + iconSize + text + padding.right()),
                 qCeil(padding.top() + height + padding.bottom()));
}

void TonedPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    p.fillPath(shape, withOpacity(_colour, 0.12));
    paintInk(p, shape, withOpacity(_colour, 0.12));
    const QRectF icon(padding.left(), (height() - iconSize) / 2.0, iconSize, iconSize);
    drawGlyph(p, icon, _icon, iconSize, _colour);
    if (_label.isEmpty())
        return;
    p.setFont(labelFont());
    p.setPen(_colour);
    // With a label advance of 50.3 the hint is 91 wide; the text starts at 30 and gets 52, one
    // pixel beyond what it needs at that width.
    const QRectF text(icon.right() + 6, 0, width() - icon.right() - 6 - padding.right() + 1, height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _label);
}

} // namespace lumivanta
