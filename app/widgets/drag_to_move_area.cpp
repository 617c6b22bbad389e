/*
 * Turns mouse input into window commands: a press is remembered, the first move far enough from it
 * starts a window drag, and a double click toggles the maximised state.
 */
#include "app/widgets/drag_to_move_area.h"

#include "core/detach.h"
#include "app/widgets/window_frame_control.h"

#include <QApplication>
#include <QMouseEvent>

namespace lumivanta {

// The control is used again after the first wait, so it must outlive the whole coroutine.
QCoro::Task<> toggleMaximized(WindowFrameControl *control)
{
    // Not awaited inside the condition: g++ 12 then never frees this frame.
    const bool maximized = co_await control->isMaximized();
    if (maximized)
        co_await control->unmaximize();
    else
        co_await control->maximize();
}

DragToMoveArea::DragToMoveArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void DragToMoveArea::mousePressEvent(QMouseEvent *event)
{
    // Accepted for every button, so the press does not travel on to the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    _pressed = true;
    _dragging = false;
    _pressedAt = event->position().toPoint();
}

void DragToMoveArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!_pressed || _dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // Small movements during a click stay below the platform's drag distance and do not move the
    // window.
    if ((event->position().toPoint() - _pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set even without a control, so one press starts at most one drag.
    _dragging = true;
    if (_control)
        detach(_control->startDragging());
}

void DragToMoveArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    _pressed = false;
    _dragging = false;
}

void DragToMoveArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && _control)
        detach(toggleMaximized(_control));
}

} // namespace lumivanta
