/*
 * Draws a gradient pill with icon and label, while a graphics effect adds the shadow outside the
 * widget's rectangle. Giving or removing the action leads through the base class to
 * tappableChanged(), which sets the opacity tween's target and switches the effect. The size
 * depends on the label and the theme font, not on which icon is shown, so setLabel() asks for a
 * new layout and setIcon() just repaints.
 */
#include "app/widgets/pill_button.h"

#include "app/utils/shadow_painter.h"
#include "app/utils/theme_style.h"
#include "app/widgets/corner_radii.h"
#include "app/widgets/glyph.h"
#include "app/widgets/tween.h"

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QPainter>
#include <QtMath>

namespace lumivanta {

// The button's shadow, painted around it (beyond its own rectangle) under the pill.
class PillShadowEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setShadow(const BoxShadow &shadow)
    {
        _shadow = shadow;
        // The bounding rectangle is derived from the shadow, so it has to be refreshed whenever
        // the shadow changes, or the painted area would keep the old extent.
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF &rect) const override
    {
        return rect.marginsAdded(shadowExtent({_shadow}));
    }

protected:
    void draw(QPainter *painter) override
    {
        const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
        // Half the shorter side matches the pill's round ends: a 120 by 40 box gets radius 20. The
        // source is drawn afterwards and so covers the shadow.
        drawBoxShadows(*painter, box, std::min(box.width(), box.height()) / 2, {_shadow});
        drawSource(painter);
    }

private:
    BoxShadow _shadow;
};

PillButton::PillButton(QString label, QString icon, QColor colour, std::function<void()> onPressed, QWidget *parent)
    : TapTarget(parent),
      _label(std::move(label)),
      _icon(std::move(icon)),
      _colour(colour),
      _opacity(new Tween(this, quickFadeMs, QEasingCurve::Linear, disabledOpacity)),
      _shadow(new PillShadowEffect(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setGraphicsEffect(_shadow);
    setColour(colour);
    setOnPressed(std::move(onPressed));
    // setOnTap() reports only a change between having and lacking an action, and the widget starts
    // without one. With an empty action it stays silent, and this call is what switches the shadow
    // off.
    tappableChanged();
}

void PillButton::setLabel(const QString &label)
{
    _label = label;
    updateGeometry();
    update();
}

void PillButton::setIcon(const QString &icon)
{
    _icon = icon;
    update();
}

void PillButton::setColour(const QColor &colour)
{
    _colour = colour;
    QColor shadow = colour;
    shadow.setAlphaF(0.12);
    _shadow->setShadow({shadow, QPointF(0, 4), 14});
    update();
}

qreal PillButton::shownOpacity() const
{
    return _opacity->toReal();
}

bool PillButton::castsShadow() const
{
    return _shadow->isEnabled();
}

void PillButton::tappableChanged()
{
    _opacity->setTarget(isTappable() ? 1.0 : disabledOpacity);
    // The shadow switches at once, while the opacity fades if the button is visible.
    _shadow->setEnabled(isTappable());
}

QSize PillButton::sizeHint() const
{
    const QFontMetricsF fm(currentTheme().textTheme.labelLarge.font());
    const qreal content = iconSize + gap + fm.horizontalAdvance(_label);
    const qreal height = std::max<qreal>(iconSize, fm.height());
    // Rounded up so that the text fits. A label 50.3 wide gives 16 + 8 + 50.3 = 74.3, so 75 + 32 =
    // 107 px; a font lower than the icon leaves the height at 16 + 20 = 36.
    return QSize(qCeil(content) + padding.left() + padding.right(), qCeil(height) + padding.top() + padding.bottom());
}

void PillButton::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    const QRectF box = rect();
    const QPainterPath pill = roundedPath(box, CornerRadii::all(pillRadius));

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(shownOpacity());
    QLinearGradient fill(0, 0, 0, box.height());
    // 16 % of the way towards white at the top.
    const auto lighten = [](int c) { return c + qRound((255 - c) * 0.16); };
    // A channel of 100 becomes 100 + 25 = 125 and 255 stays 255, so no channel can overflow. The
    // alpha is kept.
    fill.setColorAt(0, QColor(lighten(_colour.red()), lighten(_colour.green()), lighten(_colour.blue()), _colour.alpha()));
    fill.setColorAt(1, _colour);
    p.fillPath(pill, fill);
    // The ink goes over the fill but under the icon and text, which keep their full contrast.
    paintInk(p, pill, theme.colors.onPrimary);

    const QColor ink = theme.colors.onPrimary;
    const QRectF content = box.marginsRemoved(QMarginsF(padding));
    drawGlyph(p, QRectF(content.left(), content.top(), iconSize, content.height()), _icon, iconSize, ink);
    p.setFont(theme.textTheme.labelLarge.font());
    p.setPen(ink);
    // The text is not elided; it relies on the fixed size policy to give the button the width from
    // sizeHint().
    p.drawText(content.adjusted(iconSize + gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, _label);
}

} // namespace lumivanta
