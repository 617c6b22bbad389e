/*
 * Draws an optional icon and a label side by side and leaves tapping to its base; sizeHint() and
 * paintEvent() both add up the same padding, icon size and gap of 6, so a change in one must be
 * made in the other.
 */
#include "app/widgets/text_button.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace lumivanta {

TextButton::TextButton(QString icon, QString label, QColor colour, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent), _icon(std::move(icon)), _label(std::move(label)), _colour(colour)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(std::move(onTap));
}

void TextButton::setLabel(const QString &label)
{
    _label = label;
    // The fixed size policy holds the button to sizeHint(), so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize TextButton::sizeHint() const
{
    const QFontMetricsF m(currentTheme().textTheme.labelLarge.font());
    const qreal icon = _icon.isEmpty() ? 0 : iconSize + 6;
    // With an icon and a label 50.4 wide the sum is 12 + 22 + 50.4 + 12 = 96.4, rounded up to 97
    // so the label is not cut.
    return QSize(qCeil(padding.left() + icon + m.horizontalAdvance(_label) + padding.right()),
                 qCeil(padding.top() + std::max<qreal>(iconSize, m.height()) + padding.bottom()));
}

void TextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    // Ink goes first, so that icon and label stay on top.
    paintInk(p, shape, withOpacity(_colour, 0.1));
    qreal x = padding.left();
    if (!_icon.isEmpty()) {
        drawGlyph(p, QRectF(x, (height() - iconSize) / 2.0, iconSize, iconSize), _icon, iconSize, _colour);
        x += iconSize + 6;
    }
    p.setFont(currentTheme().textTheme.labelLarge.font());
    p.setPen(_colour);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, _label);
}

} // namespace lumivanta
