/*
 * Shows an icon in a rounded box over a label, with colours that fade between states. Selection,
 * hover and palette changes all meet in retarget(), which gives two tweens their new targets.
 * Painting reads the tweens' current values, while the label is told of each colour change by
 * signal.
 */
#include "app/widgets/navigation_rail_item.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"
#include "app/widgets/elided_label.h"
#include "app/widgets/glyph.h"
#include "app/widgets/tween.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivanta {

namespace {
constexpr int topPadding = 6;
constexpr int labelGap = 4;
constexpr qreal boxRadius = 10;
} // namespace

NavigationRailItem::NavigationRailItem(QString icon, const QString &label, std::function<void()> onTap, QWidget *parent)
    : TapTarget(parent),
      _icon(std::move(icon)),
      _label(new ElidedLabel(&TextTheme::labelSmall)),
      _colour(new Tween(this, quickFadeMs, QEasingCurve::Linear, QColor())),
      _fill(new Tween(this, quickFadeMs, QEasingCurve::Linear, QColor()))
{
    _label->setText(label);
    _label->setAlignment(Qt::AlignCenter);
    _label->setMaxLines(2); // "Timer-Einstellungen" takes two
    _label->setLetterSpacing(0);
    auto *column = new QVBoxLayout(this);
    // The layout holds the label alone; the top margin keeps its place free for the icon box,
    // which paintEvent() draws.
    column->setContentsMargins(0, topPadding + int(iconBox.height()) + labelGap, 0, topPadding);
    column->addWidget(_label);
    // The icon is painted from the same tween, so label and icon fade together.
    connect(_colour, &Tween::changed, this, [this] { _label->setColour(_colour->toColor()); });
    setOnTap(std::move(onTap));
    // Comes after the connection, so a change signalled by the first target reaches the label.
    retarget();
}

NavigationRailItem::~NavigationRailItem()
{
    // The base class hides the widget, which ends the fades; this part is gone by then.
    _colour->disconnect(this);
}

// An empty builder brings back the named glyph.
void NavigationRailItem::setIconBuilder(IconBuilder builder)
{
    _builder = std::move(builder);
    update();
}

void NavigationRailItem::setLabel(const QString &label)
{
    _label->setText(label);
}

void NavigationRailItem::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    // The weight changes at once; only the colours fade.
    _label->setWeight(selected ? 700 : 500);
    retarget();
}

QColor NavigationRailItem::targetColour() const
{
    const ColorScheme &c = currentTheme().colors;
    // Tested before hover, so the pointer does not alter a selected item.
    if (_selected)
        return c.primary;
    return isHovered() ? c.onSurface : withOpacity(c.onSurface, 0.6);
}

QColor NavigationRailItem::targetFill() const
{
    const ColorScheme &c = currentTheme().colors;
    if (_selected)
        return withOpacity(c.primary, 0.14);
    // Opacity 0 of the same colour, not a different one, so hovering only fades the fill in and
    // out.
    return withOpacity(c.onSurface, isHovered() ? 0.06 : 0);
}

QColor NavigationRailItem::shownColour() const
{
    return _colour->toColor();
}

QColor NavigationRailItem::shownFill() const
{
    return _fill->toColor();
}

void NavigationRailItem::retarget()
{
    _colour->setTarget(targetColour());
    _fill->setTarget(targetFill());
}

void NavigationRailItem::hoverChanged()
{
    retarget();
}

void NavigationRailItem::changeEvent(QEvent *event)
{
    // The targets are computed from the current theme, so a new palette needs them set again.
    if (event->type() == QEvent::PaletteChange)
        retarget();
    TapTarget::changeEvent(event);
}

QRectF NavigationRailItem::iconRect() const
{
    // Computed from the current width at each call, so the box stays centred after a resize.
    return QRectF(QPointF((width() - iconBox.width()) / 2, topPadding), iconBox);
}

void NavigationRailItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = iconRect();
    p.setPen(Qt::NoPen);
    p.setBrush(shownFill());
    p.drawRoundedRect(box, boxRadius, boxRadius);
    // The builder draws over the filled box and gets the colour of this moment in the fade. The
    // painter reaches it without a pen, so it must set one to draw lines.
    if (_builder)
        _builder(p, box, shownColour());
    else
        drawGlyph(p, box, _icon, iconSize, shownColour());
}

} // namespace lumivanta
