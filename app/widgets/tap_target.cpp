/*
 * Turns mouse and key events into calls of one stored action and keeps the hover, press and focus
 * flags that paintInk() reads. A left press sets _pressed and its release runs the action, while
 * keys run it on the key press. Whether an action is set decides the cursor, the focus policy and
 * the ink together.
 */
#include "app/widgets/tap_target.h"

#include "app/utils/theme_palette.h"
#include "app/utils/theme_style.h"

#include <QKeyEvent>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace lumivanta {

namespace {
constexpr qreal focusRingWidth = 2;
} // namespace

TapTarget::TapTarget(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TapTarget::setOnTap(std::function<void()> onTap)
{
    const bool was = isTappable();
    _onTap = std::move(onTap);
    if (isTappable())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    setFocusPolicy(isTappable() ? Qt::StrongFocus : Qt::NoFocus);
    // Swapping one action for another keeps a press alive; gaining or losing one cancels it, so
    // the coming release does nothing.
    if (was != isTappable()) {
        _pressed = false;
        tappableChanged();
    }
    update();
}

void TapTarget::paintInk(QPainter &painter, const QPainterPath &shape, const QColor &ink) const
{
    if (isTappable() && (_hovered || _pressed))
        painter.fillPath(shape, withOpacity(ink, _pressed ? 0.12 : 0.06));
    if (isTappable() && showsFocus()) {
        // Inside the outline, so the view's own bounds never cut it.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(shape, Qt::IntersectClip);
        // The pen is centred on the outline, so the clip leaves the inner 2 of its 4 px.
        painter.strokePath(shape, QPen(currentTheme().colors.primary, 2 * focusRingWidth));
        painter.restore();
    }
}

void TapTarget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Key repeats go to the base class, so a held key runs the action once.
    if (isTappable() && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)) {
        // The action may replace itself through setOnTap() while it runs, so a copy is called.
        const std::function<void()> action = _onTap;
        action();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TapTarget::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // A plain setFocus() carries OtherFocusReason, so it shows the ring just as Tab does.
    _focusShown = reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void TapTarget::focusOutEvent(QFocusEvent *event)
{
    _focusShown = false;
    update();
    QWidget::focusOutEvent(event);
}

void TapTarget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isTappable()) {
        QWidget::mousePressEvent(event);
        return;
    }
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
    // Dragging out before the release cancels the tap.
    if (!rect().contains(event->position().toPoint()) || !isTappable())
        return;
    // The action may delete this view; keep a copy of it for the call.
    const std::function<void()> action = _onTap;
    action();
}

void TapTarget::enterEvent(QEnterEvent *event)
{
    // Tracked without an action too, so the ink appears at once if one is set under the pointer.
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
