/*
 * Turns mouse events into calls of one action and keeps the hover and press flags that the
 * highlight is painted from. A tap is a left press that sets the press flag, followed by a release
 * inside the rectangle. Subclasses learn of changes through two virtual hooks, called once the
 * flags are up to date.
 */
#include "app/widgets/tap_target.h"

#include "app/utils/theme_palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace lumivanta {

TapTarget::TapTarget(QWidget *parent) : QWidget(parent) {}

void TapTarget::setOnTap(std::function<void()> onTap)
{
    const bool was = isTappable();
    _onTap = std::move(onTap);
    if (isTappable())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Swapping one action for another does not count as a change and keeps a press in progress.
    if (was != isTappable()) {
        _pressed = false;
        tappableChanged();
    }
    update();
}

void TapTarget::paintInk(QPainter &painter, const QPainterPath &shape, const QColor &ink) const
{
    if (!isTappable() || !(_hovered || _pressed))
        return;
    painter.fillPath(shape, withOpacity(ink, _pressed ? 0.12 : 0.06));
}

void TapTarget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isTappable()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The base handler is skipped here because it would ignore the event and pass it on to the
    // parent.
    _pressed = true;
    update();
}

void TapTarget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _pressed = false;
    update();
    if (!rect().contains(event->position().toPoint()) || !isTappable())
        return;
    // The action may delete this view; keep a copy of it for the call.
    const std::function<void()> action = _onTap;
    // Has to stay last, since no member may be touched after it.
    action();
}

void TapTarget::enterEvent(QEnterEvent *event)
{
    _hovered = true;
    update();
    hoverChanged();
    QWidget::enterEvent(event);
}

void TapTarget::leaveEvent(QEvent *event)
{
    _hovered = false;
    update();
    hoverChanged();
    QWidget::leaveEvent(event);
}

} // namespace lumivanta
