/*
 * Measures and paints two buttons, a pill and a round one. For the pill, contentWidth() is the
 * shared base: sizeHint() pads and limits it, contentScale() compares it with the widest pill, and
 * paintEvent() places the icon and label by it. Measuring and painting must use the same
 * labelFont(), or the label would not match its measured width.
 */
#include "app/screens/timer/control_button.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/glyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace lumivanta {

ControlButton::ControlButton(QString label, QString icon, QColor colour, std::function<void()> onPressed,
                             QWidget *parent)
    : PillButton(std::move(label), icon, colour, std::move(onPressed), parent), _icon(std::move(icon))
{
}

void ControlButton::setContent(const QString &label, const QString &icon, const QColor &colour)
{
    // paintEvent() draws from _icon, while setIcon() informs PillButton, so both need the new
    // name.
    _icon = icon;
    setIcon(icon);
    setLabel(label);
    setColour(colour);
}

QFont ControlButton::labelFont()
{
    TextStyle s = currentTheme().textTheme.labelLarge;
    s.pixelSize = 16;
    s.weight = 600;
    return s.font();
}

qreal ControlButton::contentWidth() const
{
    return iconSize + gap + QFontMetricsF(labelFont()).horizontalAdvance(label());
}

qreal ControlButton::contentScale() const
{
    // The widest pill leaves 380 - 56 = 324 px, so content 405 px wide is scaled by 0.8. The icon
    // and gap make contentWidth() at least 30, so the divisor is not zero.
    const qreal room = maxWidth - 2 * sidePadding;
    return std::min<qreal>(1, room / contentWidth());
}

QSize ControlButton::sizeHint() const
{
    // Content of 130.2 px becomes 131 + 56 = 187 px; content of 90 px would give 146 and is raised
    // to 180.
    return QSize(std::clamp(qCeil(contentWidth()) + 2 * sidePadding, minWidth, maxWidth), height);
}

void ControlButton::paintEvent(QPaintEvent *)
{
    const QColor ink = currentTheme().colors.onPrimary;
    const QRectF box = rect();
    QPainterPath pill;
    pill.addRoundedRect(box, box.height() / 2, box.height() / 2);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, box.height());
    // Mixes 16 % white into each colour channel at the top: 0.5 becomes 0.58, and 1 stays 1.
    fill.setColorAt(0, QColor::fromRgbF(colour().redF() * 0.84f + 0.16f, colour().greenF() * 0.84f + 0.16f,
                                        colour().blueF() * 0.84f + 0.16f, colour().alphaF()));
    fill.setColorAt(1, colour());
    p.fillPath(pill, fill);
    paintInk(p, pill, ink);

    // Icon and label, centred as one line and scaled down when they do not fit.
    const qreal scale = std::min(contentScale(), (box.width() - 2 * sidePadding) / contentWidth());
    // In a button narrower than its hint the real width decides: 200 px leaves 144, so content 180
    // px wide is drawn at 0.8. With the origin at the centre, scaling keeps the content centred.
    p.translate(box.center());
    p.scale(scale, scale);
    const qreal w = contentWidth();
    drawGlyph(p, QRectF(-w / 2, -iconSize / 2.0, iconSize, iconSize), _icon, iconSize, ink);
    const QFont font = labelFont();
    const qreal textHeight = QFontMetricsF(font).height();
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(-w / 2 + iconSize + gap, -textHeight / 2, w - iconSize - gap + 1, textHeight),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label());
}

RoundButton::RoundButton(QString icon, const QString &tooltip, std::function<void()> onPressed, QWidget *parent)
    : TapTarget(parent), _icon(std::move(icon))
{
    setToolTip(tooltip);
    setOnTap(std::move(onPressed));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RoundButton::paintEvent(QPaintEvent *)
{
    const ColorScheme &c = currentTheme().colors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the 1 px outline, which straddles the ellipse's edge, inside the widget.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addEllipse(circle);
    p.fillPath(shape, withOpacity(c.surface, 0.6));
    paintInk(p, shape, c.onSurface);
    p.setPen(QPen(c.outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    drawGlyph(p, rect(), _icon, iconSize, c.onSurfaceVariant);
}

} // namespace lumivanta
